#pragma once
// Short sounds (the error sound, the chat-bot's notification) are played
// without blocking: play() returns at once and the sound runs to its end on
// its own. The program plays through QMediaPlayer on the user-interface
// thread; tests put a RecordingPlayer in its place and read what was asked.
#include <QObject>
#include <QString>
#include <QStringList>

namespace sound {

class Player {
public:
    virtual ~Player();
    // Starts the sound file at `path` and returns without waiting. A file
    // that cannot be played is ignored: nothing is shown, nothing fails.
    virtual void play(const QString &path) = 0;
};

// Each play gets a media player of its own that removes itself when its
// sound has ended or failed, so two sounds in quick succession overlap and a
// sound still playing does not keep the program alive.
class MediaPlayer : public Player {
public:
    void play(const QString &path) override;
    // Players that are still playing or have not yet cleaned up.
    static int activeCount();
};

// Keeps the paths it was asked to play, in order; plays nothing.
class RecordingPlayer : public Player {
public:
    void play(const QString &path) override { played << path; }
    QStringList played;
};

// The player every caller uses: the media player, unless a test has set one.
Player &player();
// Puts `p` in place of the media player (the caller keeps ownership);
// nullptr restores the media player.
void setPlayer(Player *p);

} // namespace sound
