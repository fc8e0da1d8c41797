// msaa: what Microsoft Active Accessibility tells assistive technology about
// the controls of another program's window, read from outside.
//
//   msaa.exe TITLE
//
// Two kinds of lines, fields separated by tabs:
//   control  id  role  state  name  shortcut
//       for each child window of the window titled TITLE, its client object
//       (AccessibleObjectFromWindow, OBJID_CLIENT);
//   child  index  id  role  state  name
//       for each child of the window's own client object, as a screen reader
//       walks it (AccessibleChildren); id is the control id of the child
//       window behind it, 0 for a simple element.
// A missing name or shortcut is written as <none>. Exit status 1 when no
// window has the title.
#include "console_output.h"

#include <windows.h>

#include <oleacc.h>

#include <string>
#include <vector>

using namespace knuffeloor::tools;

namespace {

// MinGW's import library of oleacc exports a symbol IID_IAccessible that is
// not the interface's id; the header's own id is right.
const IID accessibleId = __uuidof(IAccessible);

std::string bstrField(HRESULT result, BSTR text)
{
    std::string out = (SUCCEEDED(result) && result != S_FALSE && text) ? field(text) : "<none>";
    SysFreeString(text);
    return out;
}

std::string roleOf(IAccessible *object, VARIANT child)
{
    VARIANT role;
    VariantInit(&role);
    if (FAILED(object->get_accRole(child, &role)) || role.vt != VT_I4)
        return "<none>";
    wchar_t name[128];
    const UINT length = GetRoleTextW(static_cast<DWORD>(role.lVal), name, 128);
    return field(std::wstring(name, length));
}

std::string stateOf(IAccessible *object, VARIANT child)
{
    VARIANT state;
    VariantInit(&state);
    if (FAILED(object->get_accState(child, &state)) || state.vt != VT_I4)
        return "<none>";
    char text[16];
    std::snprintf(text, sizeof text, "0x%lx", static_cast<unsigned long>(state.lVal));
    return text;
}

VARIANT self()
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = CHILDID_SELF;
    return v;
}

void printControl(HWND window)
{
    IAccessible *object = nullptr;
    const HRESULT got = AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), accessibleId,
                                                   reinterpret_cast<void **>(&object));
    if (FAILED(got) || !object) {
        writeLine("control\t" + std::to_string(GetDlgCtrlID(window)) + "\t<no object: " + std::to_string(static_cast<long>(got)) + ">");
        return;
    }
    BSTR name = nullptr;
    const HRESULT named = object->get_accName(self(), &name);
    BSTR shortcut = nullptr;
    const HRESULT keyed = object->get_accKeyboardShortcut(self(), &shortcut);
    writeLine("control\t" + std::to_string(GetDlgCtrlID(window)) + '\t' + roleOf(object, self()) + '\t' +
              stateOf(object, self()) + '\t' + bstrField(named, name) + '\t' + bstrField(keyed, shortcut));
    object->Release();
}

void printChildren(HWND window)
{
    IAccessible *client = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), accessibleId,
                                          reinterpret_cast<void **>(&client))) ||
        !client)
        return;
    long count = 0;
    client->get_accChildCount(&count);
    std::vector<VARIANT> children(static_cast<std::size_t>(count > 0 ? count : 0));
    long obtained = 0;
    if (count > 0 && FAILED(AccessibleChildren(client, 0, count, children.data(), &obtained)))
        obtained = 0;
    for (long i = 0; i < obtained; ++i) {
        VARIANT &child = children[static_cast<std::size_t>(i)];
        IAccessible *object = client;
        VARIANT which = child;
        int id = 0;
        if (child.vt == VT_DISPATCH && child.pdispVal) {
            IAccessible *own = nullptr;
            if (SUCCEEDED(child.pdispVal->QueryInterface(accessibleId, reinterpret_cast<void **>(&own)))) {
                object = own;
                which = self();
                HWND behind = nullptr;
                if (SUCCEEDED(WindowFromAccessibleObject(own, &behind)) && behind)
                    id = GetDlgCtrlID(behind);
            }
        }
        BSTR name = nullptr;
        const HRESULT named = object->get_accName(which, &name);
        writeLine("child\t" + std::to_string(i) + '\t' + std::to_string(id) + '\t' + roleOf(object, which) +
                  '\t' + stateOf(object, which) + '\t' + bstrField(named, name));
        if (object != client)
            object->Release();
        VariantClear(&child);
    }
    client->Release();
}

} // namespace

int main()
{
    wchar_t **argv = nullptr;
    if (wideArguments(&argv) != 1) {
        std::fputs("usage: msaa.exe TITLE\n", stderr);
        return 2;
    }
    HWND window = FindWindowW(nullptr, argv[0]);
    if (!window)
        return 1;
    CoInitialize(nullptr);
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        printControl(child);
    printChildren(window);
    CoUninitialize();
    return 0;
}
