// Every picture file the game stores, made in memory: the tool writes them into the source
// tree, and a test compares them with what is stored there.
//   icons/1.ico .. icons/30.ico  question pictures: 32x32, 64x64 and 128x128 images with alpha,
//                                the 32x32 one first
//   assets/window.ico            window icon, 32x32 and 16x16 in 16 colours
//   assets/placeholder.ico       placeholder of the picture row, same format
//   assets/placeholder@2x.png    the placeholder at 64x64, for screens of 2 device pixels a pixel
//   assets/mypabu-16.png .. -256.png the window icon for the desktop's icon theme, six sizes
//   assets/mypabu-192.png, -512.png  the window icon for the web app's manifest
//   assets/banner.gif            decorative title strip
//   assets/banner@2x.png         the title strip at twice its size
// Everything is drawn from code (no fonts), so every run makes the same bytes.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace pictures {

struct PictureFile {
    QString path; // relative to the project's root
    QByteArray bytes;
    QString note; // what it shows, where the name does not say it
};

std::vector<PictureFile> pictureFiles();

} // namespace pictures
