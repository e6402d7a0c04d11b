// Prints the program's folder as the game sees it.
#include "desktop/pictures.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    std::fputs(qPrintable(desktop::AppPath()), stdout);
}
