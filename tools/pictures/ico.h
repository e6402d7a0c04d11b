// The ICO writer.
#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

namespace pictures {

// An icon file holding `images`, square and at most 256 pixels, in the order given: each as
// 32-bit colour with alpha (`bitCount` 32) or in the 16 VGA colours (`bitCount` 4), both with
// a 1-bit transparency mask.
QByteArray iconFile(const std::vector<QImage>& images, int bitCount);

} // namespace pictures
