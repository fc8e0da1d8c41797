// Writes the web page of both windows from the window model: index.html with
// every control in its place, knuffeloor.css with each place, size, font and
// colour, and the web app manifest. The page shows the whole window before
// the module has loaded, and the JavaScript only draws and forwards input.
//
//   web_page OUTPUT_FOLDER
#include "mnemonic.h"
#include "model/access_keys.h"
#include "model/accessible_name.h"
#include "model/layout.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace knuffeloor::web {

namespace {

using model::Control;
using model::ControlKind;
using model::WindowDescription;

// The site's policy: only the page's own files, scripts without inline code or
// eval (WebAssembly compiles under 'wasm-unsafe-eval'), no inline style. The
// server sends it too, with what only a header can say (frame-ancestors).
constexpr std::string_view contentSecurityPolicy =
    "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
    "img-src 'self'; font-src 'self'; connect-src 'self'; manifest-src 'self'; "
    "worker-src 'self'; base-uri 'none'; form-action 'none'";

std::string escaped(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// A caption or label with its access key underlined.
std::string markup(std::string_view text)
{
    std::string out;
    for (const TextRun &run : mnemonicRuns(text))
        out += run.underlined ? "<u>" + escaped(run.text) + "</u>" : escaped(run.text);
    return out;
}

std::string elementId(const WindowDescription &window, std::string_view control)
{
    return std::string(window.name) + "-" + std::string(control);
}

std::string rgb(model::Rgb c)
{
    return "rgb(" + std::to_string(c.red) + " " + std::to_string(c.green) + " " +
           std::to_string(c.blue) + ")";
}

std::string hex(model::Rgb c)
{
    char out[8];
    std::snprintf(out, sizeof out, "#%02x%02x%02x", c.red, c.green, c.blue);
    return out;
}

// A length in CSS pixels, in units of --px: one pixel at 96 dots per inch, or
// a share of the screen's width on a phone.
std::string length(double pixels)
{
    std::ostringstream out;
    out << "calc(" << pixels << " * var(--px))";
    return out.str();
}

// A picture at 1x, and its @2x art from 1.5x up. `size` is the box it fills.
std::string picture(std::string_view art, model::PixelRect size, std::string_view alt,
                    std::string_view attributes)
{
    const std::string base = "art/" + std::string(art);
    std::ostringstream out;
    out << "<picture><source media=\"(min-resolution: 1.5dppx)\" srcset=\"" << base
        << "@2x.png\"><img src=\"" << base << ".png\" width=\"" << size.width << "\" height=\""
        << size.height << "\" alt=\"" << escaped(alt) << "\"" << attributes << "></picture>";
    return out.str();
}

// The letter of a button that the browser's own access-key chord may click.
// A key that two buttons share is left to the window's keys (Alt+S moves the
// focus between them), since the browser would click one of them.
std::string accessKeyAttribute(const WindowDescription &window, const Control &c)
{
    const std::optional<char32_t> key = model::accessKey(c.text);
    if (!key)
        return {};
    const auto action = model::resolveAccessKey(window, *key, {}, [](std::string_view) { return true; });
    if (!action || action->kind != model::AccessKeyAction::Kind::Click || action->control != c.name)
        return {};
    return " accesskey=\"" + std::string(1, static_cast<char>(*key - U'A' + U'a')) + "\"";
}

// A window first gives the focus to the first control in tab order that can
// take it: the question box, the status window's "&OK". The page gives it
// before its module has loaded, so the player can type at once.
std::string autofocus(const WindowDescription &window, const Control &c)
{
    const Control *first = nullptr;
    window.forEachInTabOrder([&](const Control &candidate) {
        if (!first && candidate.enabledAtStart)
            first = &candidate;
    });
    return first == &c ? " autofocus" : "";
}

// Whether another control of the window takes its name from `label`.
bool namesAnother(const WindowDescription &window, const Control &label)
{
    for (const Control &c : window.controls)
        if (c.labelledBy == label.name)
            return true;
    return false;
}

std::string controlMarkup(const WindowDescription &window, const Control &c)
{
    const std::string id = elementId(window, c.name);
    const model::PixelRect r = model::pixels(c.rect, model::standardDpi);
    std::ostringstream out;
    out << "    ";
    const std::string common = " id=\"" + id + "\" data-id=\"" + std::to_string(window.idOf(c.name)) + "\"";
    switch (c.kind) {
    case ControlKind::PictureButton:
        out << "<button type=\"button\"" << common << " class=\"button"
            << (c.defaultButton ? " default" : "") << "\"" << accessKeyAttribute(window, c)
            << (c.enabledAtStart ? "" : " disabled") << autofocus(window, c) << ">"
            << picture(c.picture, {0, 0, 32, 32}, "", "") << "<span class=\"caption\">"
            << markup(c.text) << "</span></button>\n";
        break;
    case ControlKind::TextBox: {
        const std::string_view label = c.labelledBy;
        out << "<input type=\"text\"" << common << autofocus(window, c) << " class=\"textbox\" autocomplete=\"off\""
            << " spellcheck=\"false\" autocapitalize=\"off\" enterkeyhint=\"send\"";
        if (!label.empty())
            out << " aria-labelledby=\"" << elementId(window, label) << "\"";
        out << ">\n";
        break;
    }
    case ControlKind::Label: {
        // A label that another label names (a number of the status window) is
        // an output named by its row; it is filled before it is shown, so it
        // is no live region.
        // A label that names another control is a label, with its text as
        // its own name: a screen reader shows the control as labelled by it,
        // by name. It needs no `for`, as the player cannot act on it.
        const std::string_view label = c.labelledBy;
        const bool names = namesAnother(window, c);
        const std::string tag = !label.empty() ? "output" : names ? "label" : "div";
        out << "<" << tag << common << " class=\"label" << (c.bordered ? " bordered" : "") << "\"";
        if (names)
            out << " aria-label=\"" << escaped(model::accessibleName(window, c)) << "\"";
        if (!label.empty())
            out << " aria-labelledby=\"" << elementId(window, label) << "\" aria-live=\"off\"";
        if (!c.describedBy.empty())
            out << " aria-describedby=\"" << elementId(window, c.describedBy) << "\"";
        out << ">" << markup(c.text) << "</" << tag << ">\n";
        break;
    }
    case ControlKind::Picture:
        // Decoration is left out of what assistive technology sees; it is
        // drawn as its box's background (decorationStyle), stretched to the
        // box as the desktop draws it.
        if (c.decoration)
            out << "<div" << common << " class=\"picture-box decoration\" aria-hidden=\"true\"></div>\n";
        else
            out << "<div" << common << " class=\"picture-box\">"
                << picture(c.picture, {0, 0, r.width, r.height}, model::accessibleName(window, c),
                           " class=\"picture\"")
                << "</div>\n";
        break;
    }
    return out.str();
}

// Labels and pictures first, from back to front, so that later ones are drawn
// over earlier ones; then the controls that take the focus, in tab order, so
// that Tab follows the model's order and they lie over the labels. A label
// that another label names and describes (a row of the status window) comes
// with them, so that a screen reader reading the page in order reads the
// row's label, its number and its legend together.
std::string controlsMarkup(const WindowDescription &window)
{
    std::string out;
    std::vector<const Control *> written;
    const auto write = [&](const Control *c) {
        if (c && std::find(written.begin(), written.end(), c) == written.end()) {
            written.push_back(c);
            out += controlMarkup(window, *c);
        }
    };
    const auto isLabel = [](const Control *c) { return c && c->kind == ControlKind::Label; };
    const auto named = [&](const Control &label) -> const Control * {
        for (const Control &c : window.controls)
            if (isLabel(&c) && (c.labelledBy == label.name || c.describedBy == label.name))
                return &c;
        return nullptr;
    };
    for (auto it = window.controls.rbegin(); it != window.controls.rend(); ++it) {
        if (it->kind != ControlKind::Label && it->kind != ControlKind::Picture)
            continue;
        const Control *row = isLabel(&*it) && !it->labelledBy.empty() ? &*it : named(*it);
        if (row && isLabel(window.find(row->labelledBy))) {
            write(window.find(row->labelledBy));
            write(row);
            if (isLabel(window.find(row->describedBy)))
                write(window.find(row->describedBy));
        }
        write(&*it);
    }
    window.forEachInTabOrder([&](const Control &c) { write(&c); });
    return out;
}

std::string fontFamily(const model::Font &font)
{
    if (font.family == model::msSansSerif)
        return "\"MS Sans Serif\", \"Microsoft Sans Serif\", sans-serif";
    std::string family = "\"";
    family += font.family;
    family += "\", \"Comic Neue Knuffeloor\", cursive";
    return family;
}

std::string controlStyle(const WindowDescription &window, const Control &c)
{
    const model::PixelRect r = model::pixels(c.rect, model::standardDpi);
    std::ostringstream out;
    out << "#" << elementId(window, c.name) << " { left: " << length(r.left)
        << "; top: " << length(r.top) << "; width: " << length(r.width)
        << "; height: " << length(r.height) << ";";
    if (!c.font.family.empty())
        out << " font-family: " << fontFamily(c.font)
            << "; font-size: " << length(c.font.points * model::standardDpi / 72) << ";";
    if (c.colour)
        out << " color: " << rgb(*c.colour) << ";";
    out << " }\n";
    return out.str();
}

// A decoration picture fills its box, stretched as the desktop draws it, as
// the box's background: its @2x art from 1.5x up, as the other pictures.
std::string decorationStyle(const WindowDescription &window, const Control &c)
{
    const std::string selector = "#" + elementId(window, c.name);
    const std::string base = "art/" + std::string(c.picture);
    return selector + " { background-image: url(\"" + base + ".png\"); }\n" +
           "@media (min-resolution: 1.5dppx) { " + selector + " { background-image: url(\"" + base +
           "@2x.png\"); } }\n";
}

// A decoration's picture is named only by the style sheet, so the browser
// would ask for it once the sheet has come. The main window's balloon is its
// largest picture: it is asked for with the sheet instead, under the same
// conditions as the sheet's.
std::string decorationPreloads(const WindowDescription &window)
{
    std::string out;
    for (const Control &c : window.controls) {
        if (c.kind != ControlKind::Picture || !c.decoration)
            continue;
        const std::string base = "art/" + std::string(c.picture);
        out += "<link rel=\"preload\" href=\"" + base +
               ".png\" as=\"image\" media=\"not all and (min-resolution: 1.5dppx)\">\n"
               "<link rel=\"preload\" href=\"" + base +
               "@2x.png\" as=\"image\" media=\"(min-resolution: 1.5dppx)\">\n";
    }
    return out;
}

std::string windowStyle(const WindowDescription &window)
{
    const model::PixelSize size = model::pixels(window.client, model::standardDpi);
    std::ostringstream out;
    out << "#" << window.name << " .client { width: " << length(size.width)
        << "; height: " << length(size.height) << "; background: " << rgb(window.background)
        << "; }\n";
    for (const Control &c : window.controls) {
        out << controlStyle(window, c);
        if (c.kind == ControlKind::Picture && c.decoration)
            out << decorationStyle(window, c);
    }
    return out.str();
}

std::string page()
{
    const WindowDescription &form1 = model::form1();
    const WindowDescription &form2 = model::form2();
    std::ostringstream out;
    out << "<!DOCTYPE html>\n"
           "<html lang=\"nl\">\n"
           "<head>\n"
           "<meta charset=\"utf-8\">\n"
           "<meta http-equiv=\"Content-Security-Policy\" content=\""
        << contentSecurityPolicy
        << "\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<meta name=\"description\" content=\""
        << escaped(KNUFFELOOR_DESCRIPTION)
        << "\">\n"
           "<meta name=\"theme-color\" content=\""
        << hex(form1.background)
        << "\">\n"
           "<title>"
        << escaped(form1.title)
        << "</title>\n"
           "<link rel=\"icon\" href=\"art/knuffeloor.png\" sizes=\"32x32\" type=\"image/png\">\n"
           "<link rel=\"apple-touch-icon\" href=\"icons/knuffeloor-192.png\">\n"
           "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
           "<link rel=\"stylesheet\" href=\"knuffeloor.css\">\n"
        << decorationPreloads(form1)
        << // The module's script, what it imports and the module itself,
           // fetched side by side while the page is read, not one after the
           // other as each asks for the next.
           "<script type=\"module\" src=\"knuffeloor.js\"></script>\n"
           "<link rel=\"modulepreload\" href=\"wasi.js\">\n"
           "<link rel=\"preload\" href=\"knuffeloor.wasm\" as=\"fetch\" type=\"application/wasm\" crossorigin>\n"
           "</head>\n"
           "<body>\n"
           "<main id=\"Form1\" class=\"window\">\n"
           "  <h1 class=\"hidden-title\">"
        << escaped(form1.title)
        << "</h1>\n"
           "  <div class=\"client\">\n"
        << controlsMarkup(form1)
        << "  </div>\n"
           "</main>\n"
           "<div id=\"announcer\" class=\"announcer\" aria-live=\"polite\"></div>\n"
           "<dialog id=\"Form2\" class=\"window dialog\" aria-labelledby=\"Form2-title\""
           " aria-describedby=\"Form2-description\">\n"
           "  <div class=\"title-bar\"><img class=\"icon\" src=\"art/knuffeloor-16.png\" width=\"16\""
           " height=\"16\" alt=\"\"><span id=\"Form2-title\">"
        << escaped(form2.title)
        << "</span><button type=\"button\" class=\"close-box\" tabindex=\"-1\" aria-label=\"Sluiten\">"
           "</button></div>\n"
           "  <p id=\"Form2-description\" class=\"announcer\"></p>\n"
           "  <div class=\"client\">\n"
        << controlsMarkup(form2)
        << "  </div>\n"
           "</dialog>\n"
           "</body>\n"
           "</html>\n";
    return out.str();
}

// Everything about both windows that the model gives; the rest of the look
// (button faces, the title bar, the phone's scale) is in web/knuffeloor.css.
std::string style()
{
    std::ostringstream out;
    out << "/* Written by web_page from the window model. */\n"
        << ":root { --window: " << rgb(model::form1().background) << "; }\n"
        << windowStyle(model::form1()) << windowStyle(model::form2());
    return out.str();
}

std::string manifest()
{
    const WindowDescription &form1 = model::form1();
    std::ostringstream out;
    out << "{\n"
           "  \"name\": \""
        << form1.title
        << "\",\n"
           "  \"short_name\": \"Knuffeloor\",\n"
           "  \"description\": \""
        << KNUFFELOOR_DESCRIPTION
        << "\",\n"
           "  \"lang\": \"nl\",\n"
           "  \"start_url\": \"./\",\n"
           "  \"scope\": \"./\",\n"
           "  \"display\": \"standalone\",\n"
           "  \"background_color\": \""
        << hex(form1.background)
        << "\",\n"
           "  \"theme_color\": \""
        << hex(form1.background)
        << "\",\n"
           "  \"icons\": [\n"
           "    {\"src\": \"icons/knuffeloor-192.png\", \"sizes\": \"192x192\", \"type\": \"image/png\"},\n"
           "    {\"src\": \"icons/knuffeloor-512.png\", \"sizes\": \"512x512\", \"type\": \"image/png\"}\n"
           "  ]\n"
           "}\n";
    return out.str();
}

bool write(const std::string &path, const std::string &text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
    return static_cast<bool>(file.flush());
}

} // namespace

} // namespace knuffeloor::web

int main(int argc, char **argv)
{
    using namespace knuffeloor::web;
    if (argc != 2) {
        std::cerr << "usage: web_page OUTPUT_FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    const bool written = write(folder + "/index.html", page()) &&
                         write(folder + "/generated.css", style()) &&
                         write(folder + "/manifest.webmanifest", manifest());
    if (!written) {
        std::cerr << "web_page: cannot write into " << folder << "\n";
        return 1;
    }
    return 0;
}
