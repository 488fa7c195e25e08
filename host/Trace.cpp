#include "host/Trace.h"

#include <QDateTime>
#include <QLocale>

#include "host/StopSignals.h"

namespace zx {

namespace {

std::string stamp()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    QString s = locale.toString(now.date(), QLocale::ShortFormat) + '|'
        + locale.toString(now.time(), QLocale::LongFormat);
    return s.toLatin1().toStdString();
}

}  // namespace

bool Trace::open(const std::string& path)
{
    close();
    file_ = std::fopen(path.c_str(), "wb");
    listWrittenStream(file_);
    return file_ != nullptr;
}

void Trace::write(std::string_view record)
{
    if (!file_) return;
    std::string line = stamp();
    line.append(record);
    line.append("\r\n");
    std::fwrite(line.data(), 1, line.size(), file_);
}

void Trace::writeLine(int sourceLine)
{
    write("->line=" + std::to_string(sourceLine));
}

void Trace::close()
{
    closeStream(file_);
    file_ = nullptr;
}

}  // namespace zx
