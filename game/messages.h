// Every text the window shows, apart from the numbers the rules write.
// UTF-8, normalization form C: SARA AM is always the single code point U+0E33.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace game {

inline constexpr std::string_view WindowTitle = "::: My Pabu :::";
inline constexpr std::string_view StartCaption = "Start";
inline constexpr std::string_view ExitCaption = "Exit";
inline constexpr std::string_view Placeholder = "?";
inline constexpr std::string_view WelcomeText =
    "ยินดีต้อนรับค่ะ กดปุ่ม Start เพื่อเริ่มเล่นเกมส์ คณิตศาสตร์ ได้เลยค่ะ";
inline constexpr std::string_view InstructionText =
    "คลิก ที่รูปเพื่อนับ หรือ ลากตัวเลขข้างล่าง นำไปใส่ที่กรอบด้านซ้ายมือบน เพื่อตอบ";
inline constexpr std::string_view OpenDescriptionCaption = "เปิดคำอธิบาย";
inline constexpr std::string_view CloseDescriptionCaption = "ปิดคำอธิบาย";

// Shown after a right answer, indexed by the draw of the same name.
inline constexpr std::array<std::string_view, 10> PraiseMessages = {
    "ถูกต้อง เก่งมากค่ะ ได้อีก 1 คะแนนค่ะ",
    "เก่งจังเลยค่ะ ได้คะแนนอีกแล้ว",
    "พยายาม ทำให้ถูกทั้งหมดเลยนะค่ะ",
    "ถูกอีกแล้วค่ะ ได้อีก 1 คะแนนแล้วนะค่ะ",
    "เก่งอย่างนี้ ต้องตอบคำถามอีกหลายๆ ข้อนะค่ะ",
    "ว๊าว....ไม่เคยเห็นใครเก่งอย่างนี้มาก่อนเลย",
    "ได้อีก 1 คะแนนแล้ว ดีใจจังค่ะ",
    "ทำคะแนนเพิ่มอีกนะค่ะ คนเก่ง",
    "ทำต่ออีกนิดหนึ่งนะค่ะ อย่าพึ่งเลิกค่ะ",
    "เก่งอย่างนี้ น่าให้รางวัลจังเลย..",
};

// Shown after a wrong answer, indexed by the draw of the same name.
inline constexpr std::array<std::string_view, 10> EncourageMessages = {
    "ผิดค่ะ ลบ 1 คะแนนนะค่ะ ลองทำข้อต่อไป ดูนะค่ะ ไม่ยากหรอกค่ะ",
    "พยายามใหม่ค่ะ...ถูกลบ 1 คะแนน",
    "อย่าใจร้อน นะค่ะ ค่อยๆคิดค่ะ",
    "ทำข้อสอบอีกหน่อยนะค่ะ คนดี",
    "สู้เขาได้ค่ะ สบายมาก..สู้ต่อไปค่ะ",
    "ข้อต่อไป ต้องทำถูกแน่ๆ เลยค่ะ",
    "ทำอีกนิดหนึ่งนะค่ะ เดี๋ยวมีรางวัลให้ค่ะ",
    "ผิดแล้ว... ก็ทำใหม่ได้ค่ะ ไม่เป็นอะไรหรอก",
    "อย่ายอมแพ้ค่ะ สู้ต่อไป อย่าหยุดค่ะ",
    "พยายามอีกหน่อยซิค่ะ คนดี",
};

// Every text the rules write into a caption, for a runtime that prepares its texts before the
// handlers that show them.
inline constexpr auto Catalogue = [] {
    std::array<std::string_view, 4 + PraiseMessages.size() + EncourageMessages.size()> all{
        WelcomeText, InstructionText, OpenDescriptionCaption, CloseDescriptionCaption};
    std::size_t next = 4;
    for (const std::string_view text : PraiseMessages)
        all[next++] = text;
    for (const std::string_view text : EncourageMessages)
        all[next++] = text;
    return all;
}();

} // namespace game
