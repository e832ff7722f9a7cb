#pragma once

namespace halcyne {

// Fontconfig reads its configuration and the list of fonts the first time any font is
// looked up, and the styles of a family the first time one of its fonts is; that is
// kept for the whole program, whichever thread asked. At start a worker asks for the
// app's fonts, so that laying out the first screen's text on the main thread finds the
// lookups done. Needs the application object.
void warmUpFonts();

} // namespace halcyne
