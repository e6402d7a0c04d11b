// The GIF writer.
#pragma once

#include <QByteArray>
#include <QImage>

namespace pictures {

// `picture` as a GIF file of exactly `fileBytes` bytes: one frame, not interlaced, looping
// for ever, with a global table of 2^`tableBits` colours whose entry 0 is marked transparent
// and left unused; the other entries come from median cut. A comment before the image takes
// up what the image leaves. Throws if the image leaves no room for one.
QByteArray gifFile(const QImage& picture, int tableBits, qsizetype fileBytes);

} // namespace pictures
