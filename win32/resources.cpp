#include "resources.h"

namespace knuffeloor::win32 {

namespace {

// The program's own icon (packaging/knuffeloor.rc.in), at a size of the system's.
HICON loadIcon(HINSTANCE instance, int widthMetric, int heightMetric)
{
    return static_cast<HICON>(LoadImageW(instance, L"IDI_KNUFFELOOR", IMAGE_ICON, GetSystemMetrics(widthMetric),
                                         GetSystemMetrics(heightMetric), LR_DEFAULTCOLOR));
}

} // namespace

Resources::Resources(HINSTANCE instance)
    : m_instance(instance)
    , m_icon(loadIcon(instance, SM_CXICON, SM_CYICON))
    , m_smallIcon(loadIcon(instance, SM_CXSMICON, SM_CYSMICON))
{
}

Resources::~Resources()
{
    if (m_icon)
        DestroyIcon(m_icon);
    if (m_smallIcon)
        DestroyIcon(m_smallIcon);
}

} // namespace knuffeloor::win32
