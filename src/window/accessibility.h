#pragma once
// What assistive technology learns of the painted controls that act on a
// click: the close disc is a button, the link at the bottom a link, and both
// can be pressed through it. Qt describes every other control by itself.

namespace kalto {

void InstallAccessibility();

}  // namespace kalto
