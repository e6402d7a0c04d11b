#include "desktop_test.h"

#include "desktop/pointer.h"
#include "form/description/layout.h"
#include "form/geometry/arrangements.h"

#include <QPointingDevice>
#include <QTest>

#include <map>
#include <memory>
#include <vector>

namespace {

using Type = QInputDevice::DeviceType;
using PointerType = QPointingDevice::PointerType;

// A device as the system lists it: "kind: name", the kind one of those below.
std::unique_ptr<QInputDevice> device(const QString& listed) {
    const QString kind = listed.section(':', 0, 0), name = listed.section(':', 1).trimmed();
    const std::map<QString, std::pair<Type, PointerType>> kinds{
        {"touch screen", {Type::TouchScreen, PointerType::Finger}},
        {"touchpad", {Type::TouchPad, PointerType::Finger}},
        {"mouse", {Type::Mouse, PointerType::Generic}},
        {"pen", {Type::Stylus, PointerType::Pen}},
    };
    if (kind == "keyboard")
        return std::make_unique<QInputDevice>(name, 0, Type::Keyboard);
    const auto [type, pointer] = kinds.at(kind);
    return std::make_unique<QPointingDevice>(name, 0, type, pointer,
                                             QInputDevice::Capability::Position, 1, 1);
}

// What an X server always lists beside the devices a hand uses, and what Qt lists where the
// platform tells of none.
const QStringList StandIns{"mouse: Virtual core pointer", "mouse: Virtual core XTEST pointer",
                           "keyboard: Virtual core XTEST keyboard"};

} // namespace

void PlatformTest::pointerIsAFingerOnlyOnATouchScreenAlone_data() {
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<bool>("finger");
    const QString touch = "touch screen: ELAN Touchscreen";
    QTest::newRow("a touch screen alone") << QStringList{touch} << true;
    QTest::newRow("a touch screen and the stand-ins") << QStringList{touch} + StandIns << true;
    QTest::newRow("a touch screen and Qt's core pointer")
        << QStringList{touch, "mouse: core pointer"} << true;
    QTest::newRow("a touch screen and a touchpad")
        << QStringList{touch, "touchpad: SynPS/2 Synaptics TouchPad"} + StandIns << false;
    QTest::newRow("a touch screen and a mouse")
        << QStringList{touch, "mouse: Logitech USB Optical Mouse"} + StandIns << false;
    QTest::newRow("a touch screen with its pen")
        << QStringList{touch, "pen: Wacom HID 5218 Pen"} + StandIns << true;
    QTest::newRow("a pen tablet on a desk")
        << QStringList{"pen: Wacom Intuos S Pen"} + StandIns << false;
    QTest::newRow("a pen tablet and a mouse")
        << QStringList{"pen: Wacom Intuos S Pen", "mouse: Logitech USB Optical Mouse"} + StandIns
        << false;
    QTest::newRow("the stand-ins alone") << StandIns << false;
    QTest::newRow("nothing listed") << QStringList{} << false;
}

// Guards against a touch kiosk given a mouse's arrangement for the XTEST pointer every X server
// lists, and a touch laptop with a touchpad or a mouse given a finger's: on a phone's screen
// held sideways the mouse keeps the form's own arrangement, a finger gets the sideways one.
void PlatformTest::pointerIsAFingerOnlyOnATouchScreenAlone() {
    QFETCH(QStringList, devices);
    QFETCH(bool, finger);
    std::vector<std::unique_ptr<QInputDevice>> made;
    QList<const QInputDevice*> listed;
    for (const QString& row : devices)
        listed.append(made.emplace_back(device(row)).get());
    const form::Pointer pointer = desktop::primaryPointer(listed);
    QCOMPARE(pointer, finger ? form::Pointer::Finger : form::Pointer::Mouse);
    const form::Arranged arranged =
        form::arrangeForScreen(form::Layout, {844, 390}, {.fit = true}, pointer);
    QCOMPARE(arranged.arrangement.name, finger ? form::Sideways.name : form::Own.name);
}
