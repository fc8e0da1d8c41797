/*
 * Loads the program's icon resource once at the system's large and small icon sizes, and again on
 * request at any size, and destroys the two kept icons with the object.
 */
#include "resources.h"

namespace knuffeloor::win32 {

namespace {

// The program's own icon (packaging/knuffeloor.rc.in).
HICON iconOf(HINSTANCE instance, int width, int height)
{
    return static_cast<HICON>(LoadImageW(instance, L"IDI_KNUFFELOOR", IMAGE_ICON, width, height, LR_DEFAULTCOLOR));
}

} // namespace

Resources::Resources(HINSTANCE instance)
    : m_instance(instance)
    , m_icon(iconOf(instance, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)))
    , m_smallIcon(iconOf(instance, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)))
{
}

HICON Resources::loadIcon(int width, int height) const
{
    return iconOf(m_instance, width, height);
}

Resources::~Resources()
{
    // A failed load leaves a null handle, which is skipped here.
    if (m_icon)
        DestroyIcon(m_icon);
    if (m_smallIcon)
        DestroyIcon(m_smallIcon);
}

} // namespace knuffeloor::win32
