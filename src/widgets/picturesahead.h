#pragma once

// The pictures of the image pack that screens draw themselves (keys, icons,
// tiles, backgrounds), decoded on a thread of their own while the program
// starts, and put into the pixmap cache under the names VXLPushButton::picture
// looks for: a screen's first opening then finds its pictures decoded rather
// than decoding each one as it is built. The start-up's own pictures (splash,
// progress bar) and the help steps and long pages, shown seldom, are not read.
namespace PicturesAhead {

// Starts the reading; called once, from the GUI thread, after the application
// object is made. The reading ends, and is waited for, with that object.
void start();

} // namespace PicturesAhead
