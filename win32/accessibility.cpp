/*
 * Wraps the MSAA annotation service, which the constructor creates once and the destructor
 * releases. Each setter attaches one property to a control's client object, keyed by its window
 * handle, and forget clears those same five properties. When the service could not be created,
 * every call on it is skipped and the controls keep Windows' own accessibility. announce needs no
 * service and is static: it only raises the event that makes a screen reader reread a control
 * given makeLiveRegion.
 */
#include "accessibility.h"

#include <initguid.h>
#include <oleacc.h>

#include <iterator>

namespace knuffeloor::win32 {

namespace {

// UI Automation's LiveSetting property, which MSAA annotations carry too.
// {c12bcd8e-2a8e-4950-8ae7-3625111d58eb}
constexpr GUID liveSettingProperty{0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG politeLiveSetting = 1;
constexpr DWORD liveRegionChanged = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED

// The annotation service's ids, spelt out here so that no import library
// has to provide them.
constexpr CLSID accPropServicesClass{0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID accPropServicesInterface{0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};

// Builds the VT_I4 variant that SetHwndProp takes for a role, state or live setting. An integer
// variant owns no resources, so nothing has to clear it after the call.
VARIANT integer(LONG value)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}

} // namespace

Accessibility::Accessibility()
{
    void *services = nullptr;
    // Creation is in-process. On failure m_services stays null, and every member but announce then
    // does nothing.
    if (SUCCEEDED(CoCreateInstance(accPropServicesClass, nullptr, CLSCTX_INPROC_SERVER, accPropServicesInterface,
                                   &services)))
        m_services = static_cast<IAccPropServices *>(services);
}

Accessibility::~Accessibility()
{
    if (m_services)
        m_services->Release();
}

void Accessibility::setName(HWND control, const std::wstring &name)
{
    if (m_services)
        m_services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                                   name.c_str());
}

void Accessibility::setDescription(HWND control, const std::wstring &description)
{
    if (m_services)
        m_services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_DESCRIPTION,
                                   description.c_str());
}

void Accessibility::setGraphic(HWND control)
{
    if (m_services)
        m_services->SetHwndProp(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_ROLE,
                                integer(ROLE_SYSTEM_GRAPHIC));
}

void Accessibility::hide(HWND control)
{
    if (m_services)
        m_services->SetHwndProp(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_STATE,
                                integer(STATE_SYSTEM_INVISIBLE));
}

void Accessibility::makeLiveRegion(HWND control)
{
    if (m_services)
        m_services->SetHwndProp(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, liveSettingProperty,
                                integer(politeLiveSetting));
}

void Accessibility::forget(HWND control)
{
    if (!m_services)
        return;
    // These are the five properties the setters can write, so one call removes whichever of them
    // the control got.
    MSAAPROPID properties[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION, PROPID_ACC_ROLE, PROPID_ACC_STATE,
                               liveSettingProperty};
    m_services->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, properties,
                               static_cast<int>(std::size(properties)));
}

void Accessibility::announce(HWND control)
{
    // It needs no annotation service, which is why it is static. The event only matters for a
    // control that makeLiveRegion has marked.
    NotifyWinEvent(liveRegionChanged, control, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace knuffeloor::win32
