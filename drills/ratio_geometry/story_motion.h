#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QSequentialAnimationGroup;

namespace sansu {

// Plays moves one after another on the event loop, so that the pupil can go
// on typing while the pictures move. A move walks its steps 0..steps and
// hands each step to its `place`; the last step is always handed over, so a
// move ends exactly where it is meant to.
class StoryMotion : public QObject {
    Q_OBJECT
public:
    struct Move {
        int steps = 0;
        std::function<void(int step)> place;
    };

    explicit StoryMotion(QObject* parent = nullptr);
    ~StoryMotion() override;

    // Ends what is still moving, then plays the new moves.
    void play(std::vector<Move> moves);
    // Puts every move that is still playing or waiting at its last step.
    void finish();

    bool running() const;
    // The length in milliseconds of a move of `steps` steps: a quarter of a
    // millisecond a step, at most two seconds.
    static int duration(int steps);
    // Puts the moves at a time from the start of play, in milliseconds (tests
    // and screenshots look at a move half way without waiting).
    void seek(int milliseconds);

private:
    QSequentialAnimationGroup* group_;
};

} // namespace sansu
