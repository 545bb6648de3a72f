#include "sound.h"

#include <QCoreApplication>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace sound {

Player::~Player() = default;

namespace {
int s_active = 0;
Player *s_override = nullptr;

// Longer than any sound the program ships: a player whose back end never
// reports an end still goes away.
constexpr int kLongestSoundMs = 30000;
} // namespace

void MediaPlayer::play(const QString &path)
{
    // Parented to the application, so players still running at the end are
    // destroyed with it rather than holding the process.
    auto *p = new QMediaPlayer(QCoreApplication::instance());
    ++s_active;
    auto finished = std::make_shared<bool>(false);
    auto done = [p, finished] {
        if (*finished)
            return;
        *finished = true;
        --s_active;
        p->deleteLater();
    };
    QObject::connect(p, &QMediaPlayer::stateChanged, p, [done](QMediaPlayer::State s) {
        if (s == QMediaPlayer::StoppedState)
            done();
    });
    QObject::connect(p, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), p,
                     [done](QMediaPlayer::Error) { done(); });
    QObject::connect(p, &QMediaPlayer::mediaStatusChanged, p, [done](QMediaPlayer::MediaStatus m) {
        if (m == QMediaPlayer::InvalidMedia || m == QMediaPlayer::EndOfMedia)
            done();
    });
    QTimer::singleShot(kLongestSoundMs, p, done);
    p->setMedia(QUrl::fromLocalFile(path));
    p->play();
}

int MediaPlayer::activeCount() { return s_active; }

Player &player()
{
    static MediaPlayer media;
    return s_override ? *s_override : media;
}

void setPlayer(Player *p) { s_override = p; }

} // namespace sound
