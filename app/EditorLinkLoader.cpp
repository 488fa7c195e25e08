// The runtime's side of libzoltravex-link.so.
#include "app/EditorLink.h"
#include "host/PluginLibrary.h"

namespace zx {

std::unique_ptr<EditorLink> makeEditorLink(QString* error)
{
    static constexpr PluginLibrary kLinkPlugin{kLinkLibrary, "ZOLTRAVEX_LINK_LIBRARY", kLinkEntry,
                                               "the editor link", "the runtime cannot serve the editor"};
    using Entry = EditorLink* (*)();
    // The static looks the entry up once per process, and a failed load stays null on every later
    // call.
    static const auto entry = reinterpret_cast<Entry>(loadPluginEntry(kLinkPlugin));
    if (!entry) {
        if (error) *error = QStringLiteral("%1 does not load").arg(QLatin1String(kLinkLibrary));
        return nullptr;
    }
    // Each call makes a new link, which the caller owns.
    return std::unique_ptr<EditorLink>(entry());
}

}  // namespace zx
