// Writes every stored picture file into the project's root given on the command line, and
// names each file it wrote.

#include "picture_files.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

// A short write counts as a failure, just as a file that cannot be opened does.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

// Returns 2 for a wrong argument count, 1 for a failure and 0 once every file is written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <project root>\n", argv[0]);
        return 2;
    }
    try {
        const QDir root(QString::fromLocal8Bit(argv[1]));
        // mkpath also succeeds when the folder is already there, so the tool can run again over
        // its own output.
        for (const char* folder : {"icons", "assets"})
            if (!root.mkpath(folder))
                throw std::runtime_error(std::string("cannot make ") + folder);
        // The whole list is made before the first write, so a drawing or encoding error changes no
        // picture file. A failed write stops the loop but leaves the files before it replaced.
        for (const pictures::PictureFile& file : pictures::pictureFiles()) {
            write(root.filePath(file.path), file.bytes);
            if (file.note.isEmpty())
                std::printf("%s\n", qPrintable(file.path));
            else
                std::printf("%s: %s\n", qPrintable(file.path), qPrintable(file.note));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_pictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
