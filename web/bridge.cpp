// The web front end's entry point: the window model compiled to WebAssembly,
// with a thin C interface for the page's JavaScript. The page forwards every
// event here by the control's number (WindowDescription::idOf), and the model's
// calls on its view come back to the page as the imports below. Texts cross as
// UTF-16 code units, as the page holds them.
#include "core/reply.h"
#include "mnemonic.h"
#include "model/control_names.h"
#include "model/form1_model.h"
#include "model/form2_model.h"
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
KNUFFELOOR_IMPORT("setStatusText") void pageSetStatusText(int label, const char16_t *text, int length);
KNUFFELOOR_IMPORT("describeStatus") void pageDescribeStatus(const char16_t *text, int length);
KNUFFELOOR_IMPORT("showStatus") void pageShowStatus();
KNUFFELOOR_IMPORT("closeStatus") void pageCloseStatus();
KNUFFELOOR_IMPORT("openHomePage") void pageOpenHomePage(const char16_t *address, int length);
KNUFFELOOR_IMPORT("secondsSinceMidnight") double pageSecondsSinceMidnight();
}

namespace knuffeloor::web {

namespace {

int idOf(std::string_view control)
{
    return model::form1().idOf(control);
}

std::string_view nameOf(int id)
{
    const model::Control *c = model::form1().byId(id);
    return c ? c->name : std::string_view{};
}

std::u16string units(std::string_view text)
{
    return model::utf16FromUtf8(text);
}

// The status window: built at each opening, over the page's <dialog>.
class StatusView final : public model::Form2View {
  public:
    void setControlText(std::string_view control, std::string_view text) override
    {
        const std::u16string t = units(text);
        pageSetStatusText(model::form2().idOf(control), t.data(), static_cast<int>(t.size()));
    }

    void describeWindow(std::string_view text) override
    {
        const std::u16string t = units(text);
        pageDescribeStatus(t.data(), static_cast<int>(t.size()));
    }

    void closeWindow() override { pageCloseStatus(); }
};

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
        const std::u16string t = units(text);
        pageSetQuestion(t.data(), static_cast<int>(t.size()));
    }

    void selectQuestion(int start, int length) override { pageSelectQuestion(start, length); }

    void setSpeech(std::string_view text) override
    {
        pageBeginSpeech();
        for (const TextRun &run : mnemonicRuns(text)) {
            const std::u16string t = units(run.text);
            pageSpeechRun(t.data(), static_cast<int>(t.size()), run.underlined);
        }
        pageEndSpeech();
    }

    void setControlEnabled(std::string_view control, bool enabled) override
    {
        pageSetControlEnabled(idOf(control), enabled);
    }

    void focusControl(std::string_view control) override { pageFocusControl(idOf(control)); }

    std::string focusedControl() const override { return std::string(nameOf(pageFocusedControl())); }

    // The page's dialog does not wait: it shows, and its events come back
    // through the status exports below.
    void showStatus(const Pet &pet) override
    {
        m_status.emplace(m_statusView, pet);
        m_status->load();
        pageShowStatus();
    }

    std::optional<model::Form2Model> &status() { return m_status; }

    void openHomePage() override
    {
        const std::u16string address = units(KNUFFELOOR_HOMEPAGE);
        pageOpenHomePage(address.data(), static_cast<int>(address.size()));
    }

  private:
    StatusView m_statusView;
    std::optional<model::Form2Model> m_status;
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

// The status window's rules, while it is open; none before the first opening.
model::Form2Model *form2Model()
{
    auto &status = page()->view.status();
    return status ? &*status : nullptr;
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

// The status window's events, while it is open.
KNUFFELOOR_EXPORT("statusClick") void knuffeloorStatusClick(int control)
{
    if (model::Form2Model *status = web::form2Model())
        if (const model::Control *c = model::form2().byId(control))
            status->click(c->name);
}

KNUFFELOOR_EXPORT("statusEnter") void knuffeloorStatusEnter()
{
    if (model::Form2Model *status = web::form2Model())
        status->enter();
}

KNUFFELOOR_EXPORT("statusEscape") void knuffeloorStatusEscape()
{
    if (model::Form2Model *status = web::form2Model())
        status->escape();
}

KNUFFELOOR_EXPORT("statusCloseBox") void knuffeloorStatusCloseBox()
{
    if (model::Form2Model *status = web::form2Model())
        status->closeBox();
}

KNUFFELOOR_EXPORT("statusAccessKey") int knuffeloorStatusAccessKey(int letter)
{
    model::Form2Model *status = web::form2Model();
    return status && status->accessKey(static_cast<char32_t>(letter)) ? 1 : 0;
}
