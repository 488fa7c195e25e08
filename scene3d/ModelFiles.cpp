/*
 * Loads 3DS and MD2 model files for the engine only after checking their bytes, and keeps the
 * engine from reading anything but local pictures. loadModelFile first installs, once per process,
 * a silent notice handler and a registry-wide read callback that refuses every read except
 * pictures; it then resolves the path in any letter case, looks in a cache keyed by canonical
 * path, size and modification time, validates the bytes with isSoundMd2 or isSound3ds, reads the
 * node with per-read locked options and wraps it in an upright transform. Cache entries are weak,
 * so a model lives only while something else holds it. loopingCopy and animationLengths work on
 * the first switch whose children are all sequences, and animationSteps reports how often looping
 * animations have advanced.
 */
#include "scene3d/ModelFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <osg/ComputeBoundsVisitor>
#include <osg/Geometry>
#include <osg/MatrixTransform>
#include <osg/Notify>
#include <osg/Sequence>
#include <osg/Switch>
#include <osg/observer_ptr>
#include <osgDB/FileNameUtils>
#include <osgDB/FileUtils>
#include <osgDB/ReadFile>
#include <osgDB/Registry>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "scene3d/EngineImage.h"

namespace zx {

namespace {

// Engine notices are for engine developers: users get numbered errors.
class SilentNotices : public osg::NotifyHandler {
public:
    void notify(osg::NotifySeverity, const char*) override {}
};

bool isPictureExtension(const std::string& ext)
{
    return ext == "bmp" || ext == "jpg" || ext == "jpeg" || ext == "png" || ext == "tga";
}

// A picture named by a model: a local file with a picture's extension,
// decoded by Qt. The name is looked up beside the model, in any letter case.
osg::ref_ptr<osg::Image> readPicture(const std::string& name, const osgDB::Options* options)
{
    const std::string ext = osgDB::convertToLowerCase(osgDB::getLowerCaseFileExtension(name));
    // Names containing "://" count as URLs and are refused, as is any extension not in the list,
    // so a model cannot make the engine fetch remote or non-picture files.
    if (!isPictureExtension(ext) || name.find("://") != std::string::npos) return nullptr;
    // The search uses the options' database path list, which lockedOptions sets to the model's own
    // folder.
    std::string path = osgDB::findDataFile(name, options, osgDB::CASE_INSENSITIVE);
    // isFile turns away folders and other non-regular entries that happen to carry a picture's
    // name.
    if (path.empty() || !QFileInfo(QString::fromStdString(path)).isFile()) return nullptr;
    const QImage picture(QString::fromStdString(path));
    if (picture.isNull()) return nullptr;
    osg::ref_ptr<osg::Image> image = engineImage(picture);
    // The image keeps the name as the model wrote it, not the path where it was found.
    image->setFileName(name);
    return image;
}

// Every file the engine would read goes through here: pictures are allowed,
// everything else (scripts, other models, URLs) is refused.
class LockedReads : public osgDB::ReadFileCallback {
public:
    osgDB::ReaderWriter::ReadResult readImage(const std::string& name, const osgDB::Options* options) override
    {
        osg::ref_ptr<osg::Image> image = readPicture(name, options);
        if (!image) return osgDB::ReaderWriter::ReadResult::FILE_NOT_FOUND;
        return image.get();
    }
    // Every read other than a picture answers FILE_NOT_HANDLED; loadModelFile calls its reader
    // directly, so this refusal does not stop the model itself.
    osgDB::ReaderWriter::ReadResult readNode(const std::string&, const osgDB::Options*) override { return refused(); }
    osgDB::ReaderWriter::ReadResult readObject(const std::string&, const osgDB::Options*) override { return refused(); }
    osgDB::ReaderWriter::ReadResult readHeightField(const std::string&, const osgDB::Options*) override
    {
        return refused();
    }
    osgDB::ReaderWriter::ReadResult readShader(const std::string&, const osgDB::Options*) override { return refused(); }
    osgDB::ReaderWriter::ReadResult readScript(const std::string&, const osgDB::Options*) override { return refused(); }
    osgDB::ReaderWriter::ReadResult openArchive(const std::string&, osgDB::ReaderWriter::ArchiveStatus, unsigned int,
                                                const osgDB::Options*) override
    {
        return refused();
    }

private:
    static osgDB::ReaderWriter::ReadResult refused() { return osgDB::ReaderWriter::ReadResult::FILE_NOT_HANDLED; }
};

// Reads four bytes in host byte order; the caller must already know that at + 4 lies inside b.
// memcpy avoids an unaligned read.
int32_t readInt(const std::string& b, size_t at)
{
    int32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

// Whether [offset, offset + count * size) lies inside a file of `total` bytes.
bool within(int64_t offset, int64_t count, int64_t size, int64_t total)
{
    // Written as count * size <= total - offset instead of adding to offset, so the sum cannot
    // overflow. Example: offset 100, count 3, size 12, total 130 gives 36 > 30, refused.
    return offset >= 0 && count >= 0 && offset <= total && count * size <= total - offset;
}

// Counts the drawn vertices under a node.
class GeometryCounter : public osg::NodeVisitor {
public:
    GeometryCounter() : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN) {}
    void apply(osg::Drawable& d) override
    {
        // All children are traversed, so geometry under switched-off children is counted as well.
        if (auto* g = d.asGeometry(); g && g->getVertexArray()) vertices += g->getVertexArray()->getNumElements();
    }
    size_t vertices = 0;
};

// Actors show their first frame until they are animated.
class FirstFrame : public osg::NodeVisitor {
public:
    FirstFrame() : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN) {}
    void apply(osg::Sequence& s) override
    {
        // Each sequence is stopped on frame 0, so an actor stands still until loopingCopy starts a
        // copy of it.
        s.setMode(osg::Sequence::STOP);
        s.setValue(0);
        traverse(s);
    }
};

// The switch of a Quake II model: one sequence of frames per animation.
class AnimationSwitch : public osg::NodeVisitor {
public:
    AnimationSwitch() : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN) {}
    void apply(osg::Switch& s) override
    {
        // Only the first qualifying switch is kept; later ones are ignored.
        if (found) return;
        // Starts false for an empty switch, so a switch without children never qualifies.
        bool sequences = s.getNumChildren() > 0;
        for (unsigned i = 0; i < s.getNumChildren(); ++i)
            sequences = sequences && dynamic_cast<osg::Sequence*>(s.getChild(i)) != nullptr;
        // A qualifying switch is not searched further, so switches nested inside it stay unseen.
        if (sequences) found = &s;
        else traverse(s);
    }
    osg::Switch* found = nullptr;
};

// One counter for every looping copy, raised from their update traversals and never reset here.
long steps = 0;

// Counts the steps of a looping animation, so that its view keeps drawing.
class StepCounter : public osg::NodeCallback {
public:
    void operator()(osg::Node* node, osg::NodeVisitor* nv) override
    {
        ++steps;
        traverse(node, nv);
    }
};

// Options for one model read: the same picture-only callback, the model's folder as the only
// search path for its pictures, and engine object caching turned off.
osg::ref_ptr<osgDB::Options> lockedOptions(const std::string& path)
{
    osg::ref_ptr<osgDB::Options> options = new osgDB::Options;
    options->setReadFileCallback(new LockedReads);
    options->getDatabasePathList().push_back(osgDB::getFilePath(path));
    options->setObjectCacheHint(osgDB::Options::CACHE_NONE);
    return options;
}

// Size and modification time are part of the key, so a file rewritten in place gets a new key and
// is read again.
struct CacheKey {
    std::string path;
    int64_t size, modified;
    bool operator<(const CacheKey& o) const
    {
        return std::tie(path, size, modified) < std::tie(o.path, o.size, o.modified);
    }
};

std::map<CacheKey, osg::observer_ptr<osg::Node>>& modelCache()
{
    // Values are observer pointers: an entry does not keep its model alive, and lock fails once
    // the last holder lets go.
    static std::map<CacheKey, osg::observer_ptr<osg::Node>> cache;
    return cache;
}

}  // namespace

// Returns path unchanged when it exists or has no file name part; otherwise the first entry of its
// folder whose name matches ignoring case, for example "Model.MD2" finding "model.md2", or path
// when none does. Only the last component is matched; the folder must exist as written.
std::string fileInAnyCase(const std::string& path)
{
    const QFileInfo info(QString::fromLocal8Bit(path.c_str()));
    if (info.exists() || info.fileName().isEmpty()) return path;
    const QDir dir = info.dir();
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return dir.filePath(name).toLocal8Bit().toStdString();
    return path;
}

void lockDownEngine()
{
    // A function-local static runs its initializer once per process, even when several threads
    // arrive together.
    static const bool done = [] {
        osg::setNotifyHandler(new SilentNotices);
        osg::setNotifyLevel(osg::FATAL);
        // This callback covers every read through the registry, not only reads started from this
        // file.
        osgDB::Registry::instance()->setReadFileCallback(new LockedReads);
        return true;
    }();
    (void)done;
}

bool isSoundMd2(const std::string& b)
{
    const int64_t total = static_cast<int64_t>(b.size());
    // The header is 17 four-byte integers, 68 bytes; the magic and version 8 are checked before
    // any count is trusted.
    if (total < 68 || b.compare(0, 4, "IDP2") != 0 || readInt(b, 4) != 8) return false;
    const int32_t skinW = readInt(b, 8), skinH = readInt(b, 12), frameSize = readInt(b, 16);
    const int32_t skins = readInt(b, 20), verts = readInt(b, 24), sts = readInt(b, 28), tris = readInt(b, 32);
    const int32_t glcmds = readInt(b, 36), frames = readInt(b, 40);
    const int32_t ofsSkins = readInt(b, 44), ofsSt = readInt(b, 48), ofsTris = readInt(b, 52);
    const int32_t ofsFrames = readInt(b, 56), ofsGlcmds = readInt(b, 60), ofsEnd = readInt(b, 64);
    // The format's own limits.
    if (skinW <= 0 || skinH <= 0 || skinW > 4096 || skinH > 4096) return false;
    if (skins < 0 || skins > 32 || verts < 1 || verts > 2048 || sts < 1 || sts > 2048 || tris < 1 || tris > 4096)
        return false;
    if (frames < 1 || frames > 512 || glcmds < 0 || glcmds > 16384) return false;
    // Each frame holds a 40-byte header followed by 4 bytes per vertex; 100 vertices make frames
    // of 440 bytes.
    if (frameSize != 40 + 4 * verts) return false;
    // Tables are checked against ofsEnd, which itself must lie between the header's end and the
    // file's size.
    if (ofsEnd > total || ofsEnd < 68) return false;
    // With the counts bounded above, every product passed to within fits easily in int64.
    if (!within(ofsSkins, skins, 64, ofsEnd) || !within(ofsSt, sts, 4, ofsEnd) || !within(ofsTris, tris, 12, ofsEnd) ||
        !within(ofsFrames, frames, frameSize, ofsEnd) || !within(ofsGlcmds, glcmds, 4, ofsEnd))
        return false;
    // Every triangle names vertices and texture points that exist.
    for (int32_t t = 0; t < tris; ++t) {
        // A triangle record is 12 bytes: three 16-bit vertex indices, then three 16-bit
        // texture-point indices.
        const char* p = b.data() + ofsTris + 12 * t;
        for (int k = 0; k < 6; ++k) {
            uint16_t index;
            std::memcpy(&index, p + 2 * k, 2);
            // The first three indices are checked against verts, the last three against sts.
            if (index >= (k < 3 ? verts : sts)) return false;
        }
    }
    // Vertex normals are indices into a table of 162.
    for (int32_t f = 0; f < frames; ++f)
        for (int32_t v = 0; v < verts; ++v)
            if (static_cast<unsigned char>(b[static_cast<size_t>(ofsFrames + f * frameSize + 40 + 4 * v + 3)]) >= 162)
                return false;
    // The GL command list: strips and fans of (s, t, vertex), ended by 0.
    int64_t at = 0;
    while (true) {
        // Reaching the end of the list without a 0 entry is sound only when the list is empty.
        if (at >= glcmds) return glcmds == 0;
        const int32_t count = readInt(b, static_cast<size_t>(ofsGlcmds + 4 * at));
        ++at;
        if (count == 0) return true;
        // The sign of count is ignored here; each of its n entries takes three integers.
        const int64_t n = count < 0 ? -int64_t(count) : count;
        // Both n and 3n are compared with the integers left, so the entries read next lie inside
        // the list.
        if (n > glcmds - at || n * 3 > glcmds - at) return false;
        for (int64_t i = 0; i < n; ++i) {
            // The vertex index is the third integer of each entry.
            const int32_t vertex = readInt(b, static_cast<size_t>(ofsGlcmds + 4 * (at + 3 * i + 2)));
            if (vertex < 0 || vertex >= verts) return false;
        }
        at += 3 * n;
    }
}

namespace {

uint16_t readShort(const std::string& b, size_t at)
{
    uint16_t v;
    std::memcpy(&v, b.data() + at, 2);
    return v;
}

// One 3DS chunk: its payload lies in [begin, end).
struct Chunk {
    uint16_t id;
    size_t begin, end;
};

// The chunks in [begin, end), or false when one does not fit.
bool chunksIn(const std::string& b, size_t begin, size_t end, std::vector<Chunk>& out)
{
    out.clear();
    for (size_t at = begin; at < end;) {
        if (end - at < 6) return false;
        const uint32_t length = static_cast<uint32_t>(readInt(b, at + 2));
        if (length < 6 || length > end - at) return false;
        out.push_back({readShort(b, at), at + 6, at + length});
        at += length;
    }
    return true;
}

// The length of a NUL-ended name at `at`, the NUL included, or 0.
size_t nameLength(const std::string& b, size_t at, size_t end)
{
    // Returns 0 when no NUL appears before end, which callers treat as a damaged name.
    for (size_t i = at; i < end; ++i)
        if (b[i] == '\0') return i - at + 1;
    return 0;
}

// A triangle mesh: its faces name vertices that exist, its lists fit their chunks.
bool soundTriangleMesh(const std::string& b, const Chunk& mesh)
{
    // The list chunks 0x4110 (12 bytes per vertex) and 0x4140 (8 bytes per texture point) start
    // with a 16-bit count that must fit their chunk; each 0x4120 face chunk lists 8-byte faces
    // whose first three 16-bit indices must name existing vertices, followed by sub-chunks.
    std::vector<Chunk> parts, faceParts;
    if (!chunksIn(b, mesh.begin, mesh.end, parts)) return false;
    // -1 marks no vertex list, so any face chunk is refused then.
    long vertices = -1, texturePoints = 0;
    for (const Chunk& c : parts) {
        if (c.id != 0x4110 && c.id != 0x4140) continue;
        if (c.end - c.begin < 2) return false;
        const size_t n = readShort(b, c.begin), size = c.id == 0x4110 ? 12 : 8;
        if (2 + n * size > c.end - c.begin) return false;
        (c.id == 0x4110 ? vertices : texturePoints) = static_cast<long>(n);
    }
    // A texture-point list, when present, must cover every vertex.
    if (texturePoints != 0 && texturePoints < vertices) return false;
    for (const Chunk& c : parts) {
        if (c.id != 0x4120) continue;
        if (c.end - c.begin < 2 || vertices < 0) return false;
        const size_t faces = readShort(b, c.begin);
        if (2 + faces * 8 > c.end - c.begin) return false;
        for (size_t f = 0; f < faces; ++f)
            for (size_t k = 0; k < 3; ++k)
                if (readShort(b, c.begin + 2 + f * 8 + k * 2) >= vertices) return false;
        // Whatever follows the faces in the face chunk must itself split into whole chunks.
        if (!chunksIn(b, c.begin + 2 + faces * 8, c.end, faceParts)) return false;
        for (const Chunk& part : faceParts) {
            // A 0x4150 part needs 4 bytes per face.
            if (part.id == 0x4150 && faces * 4 > part.end - part.begin) return false;
            if (part.id != 0x4130) continue;
            const size_t name = nameLength(b, part.begin, part.end);
            // A 0x4130 part holds a NUL-ended name, a 16-bit count, then that many face indices,
            // each below faces.
            if (name == 0 || part.end - part.begin - name < 2) return false;
            const size_t n = readShort(b, part.begin + name);
            if (name + 2 + n * 2 > part.end - part.begin) return false;
            for (size_t i = 0; i < n; ++i)
                if (readShort(b, part.begin + name + 2 + i * 2) >= faces) return false;
        }
    }
    return true;
}

}  // namespace

// The whole file must be exactly one 0x4D4D chunk. Within it, each 0x3D3D chunk's 0x4000 chunks
// hold a NUL-ended name followed by chunks, and every 0x4100 among those is checked as a triangle
// mesh. Chunks with other ids are skipped but must still fit their parents.
bool isSound3ds(const std::string& b)
{
    std::vector<Chunk> top, editor, object, inner;
    if (!chunksIn(b, 0, b.size(), top) || top.size() != 1 || top[0].id != 0x4D4D) return false;
    if (!chunksIn(b, top[0].begin, top[0].end, editor)) return false;
    for (const Chunk& e : editor) {
        if (e.id != 0x3D3D) continue;
        if (!chunksIn(b, e.begin, e.end, object)) return false;
        for (const Chunk& o : object) {
            if (o.id != 0x4000) continue;
            const size_t name = nameLength(b, o.begin, o.end);
            if (name == 0 || !chunksIn(b, o.begin + name, o.end, inner)) return false;
            for (const Chunk& m : inner)
                if (m.id == 0x4100 && !soundTriangleMesh(b, m)) return false;
        }
    }
    return true;
}

osg::ref_ptr<osg::Node> loopingCopy(const osg::Node& model)
{
    // DEEP_COPY_NODES copies the node tree only, so the cached model keeps its own switch and
    // sequence states while geometry stays shared.
    osg::ref_ptr<osg::Node> copy = static_cast<osg::Node*>(model.clone(osg::CopyOp::DEEP_COPY_NODES));
    AnimationSwitch animations;
    copy->accept(animations);
    if (osg::Switch* s = animations.found) {
        // Only the first animation is shown; it loops from frame 0 to the last, at speed 1,
        // repeating without end.
        s->setSingleChildOn(0);
        auto* first = static_cast<osg::Sequence*>(s->getChild(0));
        first->setInterval(osg::Sequence::LOOP, 0, -1);
        first->setDuration(1.0f, -1);
        first->setMode(osg::Sequence::START);
        // StepCounter raises the shared count on each update traversal of this sequence.
        first->addUpdateCallback(new StepCounter);
    }
    return copy;
}

std::vector<int> animationLengths(const osg::Node& model)
{
    AnimationSwitch animations;
    // accept needs a non-const node; the visitor only reads.
    const_cast<osg::Node&>(model).accept(animations);
    std::vector<int> lengths;
    if (osg::Switch* s = animations.found)
        for (unsigned i = 0; i < s->getNumChildren(); ++i)
            lengths.push_back(static_cast<int>(s->getChild(i)->asGroup()->getNumChildren()));
    return lengths;
}

long animationSteps()
{
    return steps;
}

osg::ref_ptr<osg::Node> loadModelFile(const std::string& path)
{
    lockDownEngine();
    const QFileInfo info(QString::fromLocal8Bit(fileInAnyCase(path).c_str()));
    if (!info.isFile() || !info.isReadable()) return nullptr;
    const std::string ext = info.suffix().toLower().toStdString();
    // Only these two formats load, matching the two byte checks below.
    if (ext != "3ds" && ext != "md2") return nullptr;
    const CacheKey key{info.canonicalFilePath().toStdString(), info.size(),
                       info.lastModified().toMSecsSinceEpoch()};
    osg::ref_ptr<osg::Node> cached;
    // lock succeeds only while another holder still keeps the node alive.
    if (auto it = modelCache().find(key); it != modelCache().end() && it->second.lock(cached)) return cached;

    const std::string file = key.path;
    // The readers trust the files; they are checked first.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // A file that cannot be read or fails its check gives null before the engine reader sees it.
    if (!in || !(ext == "md2" ? isSoundMd2(bytes.str()) : isSound3ds(bytes.str()))) return nullptr;
    // The reader is called directly rather than through the registry, so the registry-wide
    // callback, which refuses nodes, does not block the model, while its pictures still go through
    // the locked options.
    osgDB::ReaderWriter* reader = osgDB::Registry::instance()->getReaderWriterForExtension(ext);
    if (!reader) return nullptr;
    osgDB::ReaderWriter::ReadResult result = reader->readNode(file, lockedOptions(file));
    osg::ref_ptr<osg::Node> node = result.getNode();
    if (!node) return nullptr;
    GeometryCounter counter;
    node->accept(counter);
    // A model that reads but has no vertices is refused.
    if (counter.vertices == 0) return nullptr;
    FirstFrame first;
    node->accept(first);
    // The files are Z-up: their +Z becomes +Y and their +Y becomes -Z.
    osg::ref_ptr<osg::MatrixTransform> upright =
        new osg::MatrixTransform(osg::Matrix::rotate(-osg::PI_2, osg::Vec3(1, 0, 0)));
    upright->addChild(node);
    // The cache stores the transform, so a later cache hit returns the model already upright.
    modelCache()[key] = upright.get();
    return upright;
}

}  // namespace zx
