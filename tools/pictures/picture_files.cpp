#include "picture_files.h"

#include "banner.h"
#include "drawing.h"
#include "gif.h"
#include "ico.h"
#include "png.h"
#include "question_pictures.h"
#include "window_icon.h"

namespace pictures {

namespace {

// The banner's file size is fixed; 128 colours draw its wash in fine steps.
constexpr qsizetype BannerBytes = 20057;
constexpr int BannerTableBits = 7;

} // namespace

std::vector<PictureFile> pictureFiles() {
    std::vector<PictureFile> files;
    const std::span<const Picture> questions = questionPictures();
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const Drawing draw = questions[i].draw;
        files.push_back(
            {QString("icons/%1.ico").arg(i + 1),
             iconFile({render(draw, 32, true), render(draw, 64, true), render(draw, 128, true)},
                      32),
             questions[i].name});
    }
    for (auto [name, draw] : {Picture{"window", abacus}, Picture{"placeholder", greyTile}})
        files.push_back({QString("assets/%1.ico").arg(name),
                         iconFile({render(draw, 32, false), render(draw, 16, false)}, 4),
                         {}});
    // 16 and 32 pixels are the window icon's own two images; the larger sizes, drawn smooth,
    // are for software centres, high-density screens and the web app's manifest (192 and 512,
    // the sizes browsers ask an installable page for).
    for (int size : {16, 32, 48, 64, 128, 256, 192, 512})
        files.push_back({QString("assets/mypabu-%1.png").arg(size),
                         pngFile(render(abacus, size, size > 32)),
                         {}});
    files.push_back({"assets/placeholder@2x.png", pngFile(render(greyTile, 64, false)), {}});
    files.push_back({"assets/banner@2x.png", pngFile(drawBanner(2)), {}});
    files.push_back(
        {"assets/banner.gif", gifFile(drawBanner(1), BannerTableBits, BannerBytes), {}});
    return files;
}

} // namespace pictures
