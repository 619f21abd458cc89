#pragma once

namespace look {

// Makes the platform's style the program's, looking as it does, with two changes for speed:
// - its standard pictures are read when first drawn (see styleIconWhenDrawn);
// - the frame and ground of a line edit are drawn once for each size and colouring and then
//   copied from a picture: a page holds dozens of equal fields, and drawing each one's rounded
//   frame anew is most of what a page change costs.
// Called before the first window is made; calling it again does nothing.
void useProgramStyle();

} // namespace look
