// What the Win32 program tells assistive technology of each control beyond
// Windows' own description, as it passes it to the annotation service. Wine
// keeps no MSAA annotations (IAccPropServices answers E_NOTIMPL), so this is
// where they are seen.
#include "model/control_names.h"
#include "model/layout.h"
#include "win32/annotations.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using namespace knuffeloor;
namespace names = model::names;

// One row: the window and control name to look up, the text the control shows, and the name,
// description, graphic flag and hidden flag that annotationOf must give.
struct Case {
    const char *what;
    const model::WindowDescription &window;
    std::string_view control;
    std::string_view shownText;
    std::wstring name;
    std::wstring description;
    bool graphic;
    bool hidden;
};

// In these rows only the question box, the pet and form2's three numbers get a name. Each number's
// name joins its row's label to the shown value, so "50" becomes "Vrolijkheid: 50". Only those
// numbers get a description. The pet is the only graphic and the balloon the only hidden control.
TEST(Annotations, EachControlIsToldWhatTheWindowDescriptionSays)
{
    const model::WindowDescription &form1 = model::form1();
    const model::WindowDescription &form2 = model::form2();
    const Case cases[] = {
        {"the question box, by its prompt", form1, names::form1::Text1, "", L"Type een vraag:", L"", false, false},
        {"the pet, a picture with its name", form1, names::form1::Image1, "Knuffeloor", L"Knuffeloor", L"", true,
         false},
        {"the balloon, decoration", form1, names::form1::Image2, "", L"", L"", false, true},
        {"the speech label, by its line", form1, names::form1::tekst, "Twiet Twiet", L"", L"", false, false},
        {"a button, by its caption", form1, names::form1::Command2, "&Eten", L"", L"", false, false},
        {"the prompt, by its text", form1, names::form1::Label1, "Type een vraag:", L"", L"", false, false},
        {"vrolijk's number, by its row", form2, names::form2::lblvrolijk, "50", L"Vrolijkheid: 50",
         L"Hoe hoger het getal, hoe vrolijker.", false, false},
        {"honger's number, by its row", form2, names::form2::lblhonger, "-5", L"Honger: -5",
         L"Hoe lager het getal, hoe meer honger.", false, false},
        {"schoon's number, by its row", form2, names::form2::lblschoon, "100", L"Schoon: 100",
         L"Hoe hoger het getal, hoe schoner.", false, false},
        {"a row's name, by its text", form2, names::form2::Label1, "Vrolijkheid:", L"", L"", false, false},
        {"&OK, by its caption", form2, names::form2::Command1, "&OK", L"", L"", false, false},
    };
    for (const Case &c : cases) {
        // Labels any failure below with the row's what.
        SCOPED_TRACE(c.what);
        const model::Control *control = c.window.find(c.control);
        // Stops the test when a name is not in the window's controls, before the null is
        // dereferenced.
        ASSERT_NE(control, nullptr);
        const win32::Annotation annotation = win32::annotationOf(c.window, *control, c.shownText);
        EXPECT_EQ(annotation.name, c.name);
        EXPECT_EQ(annotation.description, c.description);
        EXPECT_EQ(annotation.graphic, c.graphic);
        EXPECT_EQ(annotation.hidden, c.hidden);
    }
}

} // namespace
