#pragma once

namespace look {

// Makes the platform's style the program's, looking as it does, with two changes for speed:
// - its standard pictures are read when first drawn (see styleIconWhenDrawn);
// - the frame and ground of a line edit, the frame of a section box and a check box's square
//   are drawn once for each size, state and colouring and then copied from a picture: a page
//   holds dozens of equal ones, and drawing each anew is most of what a page change costs.
// Called before the first window is made; calling it again does nothing.
void useProgramStyle();

} // namespace look
