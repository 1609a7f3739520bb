/*
 * Queues one animation per move in a sequential group, its value running from step 0 to the move's
 * last. Starting a new batch first finishes and clears the old one, so batches never mix.
 */
#include "ratio_geometry/story_motion.h"

#include <QSequentialAnimationGroup>
#include <QVariantAnimation>
#include <algorithm>

namespace sansu {

StoryMotion::StoryMotion(QObject* parent)
    : QObject(parent)
    , group_(new QSequentialAnimationGroup(this))
{
}

StoryMotion::~StoryMotion() { group_->stop(); }

// 6000 steps last 1500 ms and 11040 are cut from 2760 to 2000; below 4 steps the division gives 0,
// raised to 1.
int StoryMotion::duration(int steps) { return std::clamp(steps / 4, 1, 2000); }

void StoryMotion::play(std::vector<Move> moves)
{
    finish();
    for (Move& move : moves) {
        auto* animation = new QVariantAnimation(group_);
        animation->setStartValue(0);
        animation->setEndValue(move.steps);
        animation->setDuration(duration(move.steps));
        connect(animation, &QVariantAnimation::valueChanged, this,
                [place = std::move(move.place)](const QVariant& step) { place(step.toInt()); });
        group_->addAnimation(animation);
    }
    if (group_->animationCount() > 0)
        group_->start();
}

void StoryMotion::finish()
{
    // Passing the end hands every move its last step, in order.
    if (group_->animationCount() > 0)
        group_->setCurrentTime(group_->totalDuration());
    group_->stop();
    // Clearing deletes the animations, so another finish finds nothing to place.
    group_->clear();
}

bool StoryMotion::running() const { return group_->state() == QAbstractAnimation::Running; }

void StoryMotion::seek(int milliseconds) { group_->setCurrentTime(std::min(milliseconds, group_->totalDuration())); }

} // namespace sansu
