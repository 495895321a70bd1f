#pragma once

// How far the home screen has scrolled the sales notice. The update check
// that stores a new notice starts it over on its own thread while the
// screen's timer moves it on, so a move never undoes a restart.
class NoticeScroll
{
public:
    NoticeScroll() = delete;

    static int position();
    static void restart();
    // Moves from `from` to `to`; false (and no move) when the position is
    // no longer `from` because a new notice restarted it.
    static bool moveOn(int from, int to);

    // Back to the start.
    static void resetInstanceForTest();
};
