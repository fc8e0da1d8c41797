#pragma once

#include <string_view>

// Every control's name, once, per window: the ids of model/layout.cpp, the
// object names of the Qt controls and the names by which both front ends and
// the tests find them. A misspelt name does not compile.
namespace knuffeloor::model::names {

namespace form1 {
inline constexpr std::string_view window = "Form1";
inline constexpr std::string_view Command1 = "Command1"; // "&Vraag"
inline constexpr std::string_view Command2 = "Command2"; // "&Eten"
inline constexpr std::string_view Command3 = "Command3"; // "&Straf"
inline constexpr std::string_view Command4 = "Command4"; // "&Aaien"
inline constexpr std::string_view Command5 = "Command5"; // "&Wassen"
inline constexpr std::string_view Command6 = "Command6"; // "&Status"
inline constexpr std::string_view Command7 = "Command7"; // "&Homepage"
inline constexpr std::string_view Text1 = "Text1";       // the question box
inline constexpr std::string_view tekst = "tekst";       // the speech label
inline constexpr std::string_view Label1 = "Label1";     // "Type een vraag:"
inline constexpr std::string_view Image1 = "Image1";     // the pet
inline constexpr std::string_view Image2 = "Image2";     // the balloon
inline constexpr std::string_view Timer1 = "Timer1";     // not a control: the tick
} // namespace form1

namespace form2 {
inline constexpr std::string_view window = "Form2";
inline constexpr std::string_view Command1 = "Command1"; // "&OK"
inline constexpr std::string_view Label1 = "Label1";     // "Vrolijkheid:"
inline constexpr std::string_view Label2 = "Label2";     // "Honger:"
inline constexpr std::string_view Label3 = "Label3";     // "Schoon:"
inline constexpr std::string_view Label4 = "Label4";     // the credit line
inline constexpr std::string_view Label7 = "Label7";     // the legends
inline constexpr std::string_view Label8 = "Label8";
inline constexpr std::string_view Label9 = "Label9";
inline constexpr std::string_view lblvrolijk = "lblvrolijk"; // the numbers
inline constexpr std::string_view lblhonger = "lblhonger";
inline constexpr std::string_view lblschoon = "lblschoon";
} // namespace form2

} // namespace knuffeloor::model::names
