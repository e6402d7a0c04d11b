#include "whole_library.h"

#include <QFile>

#include <elf.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <vector>

namespace desktop {

// Debian's amd64 builds: this program and its libraries are 64-bit little-endian ELF.
static_assert(sizeof(void*) == 8 && std::endian::native == std::endian::little,
              "libraries are checked as 64-bit little-endian ELF");

namespace {

// Where a part of the file ends; the most a file could hold where a header says more.
quint64 endOf(quint64 offset, quint64 size) {
    constexpr quint64 most = std::numeric_limits<quint64>::max();
    return offset > most - size ? most : offset + size;
}

} // namespace

QString whyNotWholeLibrary(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return QStringLiteral("is missing");
    if (!file.open(QIODevice::ReadOnly))
        return QString("cannot be read (%1)").arg(file.errorString());
    const quint64 size = quint64(file.size());
    const QString cut = QString("is cut short: only %1 bytes").arg(size);
    const QString foreign = QStringLiteral("is not a library for this machine");
    Elf64_Ehdr header{};
    const qint64 got = file.read(reinterpret_cast<char*>(&header), sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, std::size_t(std::clamp<qint64>(got, 0, SELFMAG))))
        return foreign;
    if (got < qint64(sizeof header))
        return cut;
    if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB ||
        header.e_type != ET_DYN || header.e_phentsize != sizeof(Elf64_Phdr) ||
        (header.e_shnum > 0 && header.e_shentsize != sizeof(Elf64_Shdr)))
        return foreign;
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    const qint64 table = qint64(segments.size() * sizeof(Elf64_Phdr));
    if (endOf(header.e_phoff, quint64(table)) > size)
        return cut;
    if (!file.seek(qint64(header.e_phoff)) ||
        file.read(reinterpret_cast<char*>(segments.data()), table) != table)
        return QString("cannot be read (%1)").arg(file.errorString());
    // The section headers come last in the file as the linker writes it.
    quint64 end =
        header.e_shnum > 0 ? endOf(header.e_shoff, header.e_shnum * sizeof(Elf64_Shdr)) : 0;
    for (const Elf64_Phdr& segment : segments)
        if (segment.p_type == PT_LOAD)
            end = std::max(end, endOf(segment.p_offset, segment.p_filesz));
    if (end > size)
        return QString("is cut short: %1 of %2 bytes").arg(size).arg(end);
    return {};
}

} // namespace desktop
