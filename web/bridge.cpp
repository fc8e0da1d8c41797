// The web front end's entry point: the window model compiled to WebAssembly,
// with a thin C interface for the page's JavaScript. The page forwards every
// event here by the control's number (WindowDescription::idOf), and the model's
// calls on its view come back to the page as the imports below. Texts cross as
// UTF-16 code units, as the page holds them.
#include "core/reply.h"
#include "mnemonic.h"
#include "model/form1_model.h"
#include "model/layout.h"
#include "model/text.h"

#include <optional>
#include <string>
#include <string_view>

#define KNUFFELOOR_IMPORT(name) __attribute__((import_module("knuffeloor"), import_name(name)))
#define KNUFFELOOR_EXPORT(name) extern "C" __attribute__((export_name(name)))

extern "C" {
KNUFFELOOR_IMPORT("questionLength") int pageQuestionLength();
KNUFFELOOR_IMPORT("readQuestion") void pageReadQuestion(char16_t *into);
KNUFFELOOR_IMPORT("setQuestion") void pageSetQuestion(const char16_t *text, int length);
KNUFFELOOR_IMPORT("selectQuestion") void pageSelectQuestion(int start, int length);
KNUFFELOOR_IMPORT("beginSpeech") void pageBeginSpeech();
KNUFFELOOR_IMPORT("speechRun") void pageSpeechRun(const char16_t *text, int length, int underlined);
KNUFFELOOR_IMPORT("endSpeech") void pageEndSpeech();
KNUFFELOOR_IMPORT("setControlEnabled") void pageSetControlEnabled(int control, int enabled);
KNUFFELOOR_IMPORT("focusControl") void pageFocusControl(int control);
KNUFFELOOR_IMPORT("focusedControl") int pageFocusedControl();
KNUFFELOOR_IMPORT("statusValue") void pageStatusValue(int label, const char16_t *text, int length);
KNUFFELOOR_IMPORT("showStatus") void pageShowStatus();
KNUFFELOOR_IMPORT("openHomePage") void pageOpenHomePage(const char16_t *address, int length);
KNUFFELOOR_IMPORT("secondsSinceMidnight") double pageSecondsSinceMidnight();
}

namespace knuffeloor::web {

namespace {

const model::WindowDescription &window = model::form1();

int idOf(std::string_view control)
{
    return window.idOf(control);
}

std::string_view nameOf(int id)
{
    const model::Control *c = window.byId(id);
    return c ? c->name : std::string_view{};
}

class PageView final : public model::Form1View {
  public:
    std::string question() const override
    {
        std::u16string box(static_cast<std::size_t>(pageQuestionLength()), u'\0');
        pageReadQuestion(box.data());
        // Lone surrogates (half a pasted pair) become U+FFFD, as on the desktop.
        return model::utf8FromUtf16(box);
    }

    void setQuestion(std::string_view text) override
    {
        const std::u16string units = model::utf16FromUtf8(text);
        pageSetQuestion(units.data(), static_cast<int>(units.size()));
    }

    void selectQuestion(int start, int length) override { pageSelectQuestion(start, length); }

    void setSpeech(std::string_view text) override
    {
        pageBeginSpeech();
        for (const TextRun &run : mnemonicRuns(text)) {
            const std::u16string units = model::utf16FromUtf8(run.text);
            pageSpeechRun(units.data(), static_cast<int>(units.size()), run.underlined);
        }
        pageEndSpeech();
    }

    void setEnabled(std::string_view control, bool enabled) override
    {
        pageSetControlEnabled(idOf(control), enabled);
    }

    void setFocus(std::string_view control) override { pageFocusControl(idOf(control)); }

    std::string focused() const override { return std::string(nameOf(pageFocusedControl())); }

    void showStatus(const model::StatusTexts &numbers) override
    {
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const std::u16string units = model::utf16FromUtf8(numbers[i]);
            pageStatusValue(model::form2().idOf(model::valueLabels[i]), units.data(),
                            static_cast<int>(units.size()));
        }
        pageShowStatus();
    }

    void openHomePage() override
    {
        const std::u16string address = model::utf16FromUtf8(KNUFFELOOR_HOMEPAGE);
        pageOpenHomePage(address.data(), static_cast<int>(address.size()));
    }
};

struct Page {
    PageView view;
    model::Form1Model model{view};
};

std::optional<Page> &page()
{
    static std::optional<Page> instance;
    return instance;
}

model::Form1Model &form1Model()
{
    return page()->model;
}

} // namespace

} // namespace knuffeloor::web

using namespace knuffeloor;

// The Load of Form1: the pet with its start values. WASI's clock knows no time
// zone, so each draw reseeds from the page's local time of day.
KNUFFELOOR_EXPORT("load") void knuffeloorLoad()
{
    setReplyClock([] { return static_cast<float>(pageSecondsSinceMidnight()); });
    web::page().emplace();
}

KNUFFELOOR_EXPORT("timer") void knuffeloorTimer()
{
    web::form1Model().timer();
}

KNUFFELOOR_EXPORT("click") void knuffeloorClick(int control)
{
    web::form1Model().click(web::nameOf(control));
}

KNUFFELOOR_EXPORT("enter") void knuffeloorEnter()
{
    web::form1Model().enter();
}

KNUFFELOOR_EXPORT("questionChanged") void knuffeloorQuestionChanged()
{
    web::form1Model().questionChanged();
}

// Alt with a letter (its code point): 1 when the key did something, so that the
// page keeps it from the browser, 0 to let it pass.
KNUFFELOOR_EXPORT("accessKey") int knuffeloorAccessKey(int letter)
{
    return web::form1Model().accessKey(static_cast<char32_t>(letter)) ? 1 : 0;
}
