// The adult's panel, as every runtime draws it: a dialog over the board, opened by a press
// held on the banner or by its key, where an adult chooses the range of counts, the sounds, the
// digits and the size, finds the session's record, and reads the command line or the address
// that starts the game with those choices. Its texts are in Thai with English.
#pragma once

#include "game/counts.h"

#include <array>
#include <string_view>

namespace form {

// The control a press held opens the panel from, and that a screen reader presses to open it.
inline constexpr std::string_view PanelOpener = "Image1";
// The banner's name for a screen reader, which says how the panel opens.
inline constexpr std::string_view PanelOpenerName =
    "My Pabu: ตั้งค่าสำหรับผู้ใหญ่ / Settings for adults (Ctrl+Alt+S)";

inline constexpr std::string_view PanelTitle = "ตั้งค่าสำหรับผู้ใหญ่ / Settings for adults";
inline constexpr std::string_view PanelNextQuestion =
    "การเปลี่ยนแปลงมีผลตั้งแต่คำถามถัดไป / A change takes effect from the next question.";
inline constexpr std::string_view PanelLocked =
    "ไฟล์ตั้งค่าล็อกค่าเหล่านี้ไว้ / The settings file locks these choices.";

inline constexpr std::string_view PanelCounts = "จำนวนรูป / Pictures in a question";
struct CountsPreset {
    game::Counts counts;
    std::string_view caption;
};
inline constexpr std::array<CountsPreset, 3> CountsPresets = {{
    {{2, 3}, "2 - 3"},
    {{2, 5}, "2 - 5"},
    {{2, 10}, "2 - 10"},
}};

inline constexpr std::string_view PanelSounds = "เสียง / Sounds";
inline constexpr std::string_view PanelThaiDigits = "เลขไทย ๑ ๒ ๓ / Thai digits";
// The digits are the window's own: a change of them takes effect when the game starts again.
inline constexpr std::string_view PanelDigitsAtStart =
    "(เมื่อเปิดเกมใหม่ / when the game starts again)";
inline constexpr std::string_view PanelSize = "ขนาด / Size";
inline constexpr std::string_view PanelFill = "เต็มจอ / Fill the screen";
inline constexpr std::string_view PanelOwnSize = "ขนาดเดิม / Own size";

inline constexpr std::string_view PanelRecord = "บันทึกการเล่น / The session's record";
inline constexpr std::string_view PanelDownload = "ดาวน์โหลด / Download (.csv)";
inline constexpr std::string_view PanelRecordFile = "เขียนลงไฟล์ / Written to: ";
inline constexpr std::string_view PanelNoRecord =
    "ไม่ได้บันทึก / Not recorded: start the game with --record FILE";
// The name the page's record is downloaded as.
inline constexpr std::string_view RecordDownloadName = "mypabu-record.csv";

inline constexpr std::string_view PanelStartsWith =
    "เปิดเกมด้วยค่าเหล่านี้ / To start the game with these choices:";
inline constexpr std::string_view PanelClose = "ปิด / Close";

} // namespace form
