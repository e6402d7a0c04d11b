// Every text the window shows, apart from the numbers the rules write.
// UTF-8, normalization form C: SARA AM is always the single code point U+0E33.
// Byte for byte the stored program's, its spellings included: นะค่ะ (standard Thai writes
// นะคะ), เกมส์ (เกม), อย่าพึ่ง (อย่าเพิ่ง). They are the game's texts, not slips to mend; the
// tests hold every one of them to its length and its characters.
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
inline constexpr auto PraiseMessages = std::to_array<std::string_view>({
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
});

// Shown after a wrong answer, indexed by the draw of the same name.
inline constexpr auto EncourageMessages = std::to_array<std::string_view>({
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
});

// How many texts each table holds, and so how many the draws choose from: the stored
// program's ten. A text added to one table is a change of the game, made here and in both.
inline constexpr std::size_t VerdictCount = PraiseMessages.size();
// (No message in the checks: every string in this file is taken for a text the page shows.)
static_assert(VerdictCount == 10);
static_assert(EncourageMessages.size() == VerdictCount);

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
