#pragma once

#include <QObject>
#include <memory>

namespace sansu {

class DrillForm;
class UndoOffer;

// A Start draws new problems at once, over whatever the pupil had typed. When
// it draws over a sheet the pupil had begun and not yet graded, the sheet as
// it stood is kept (the model, every answer box, every label the window
// shows, the stopwatch), and for UndoOffer::kShownFor a notice offers it
// back; a screen reader is told of the offer, and Shift+Tab from the first
// answer, where the Start leaves the keyboard, reaches its button. A Start
// over an empty or graded sheet keeps nothing and offers nothing (an offer
// already shown stays, with the sheet it keeps); Grade ends an offer.
class StartUndo : public QObject {
    Q_OBJECT
public:
    explicit StartUndo(DrillForm& form);
    ~StartUndo() override;

    // Before a Start's own steps.
    void beforeStart();
    // After them: offers the way back to the sheet this Start drew over.
    void afterStart();
    // The kept sheet is gone for good (Grade).
    void drop();
    // Gives the kept sheet back, as it stood before the Start.
    void takeBack();

    // Whether a sheet is kept and offered now.
    bool offered() const { return kept_ != nullptr; }
    UndoOffer* offer() const { return offer_; }

private:
    struct Kept;

    // Drawn by a Start, something typed on it, and not graded since.
    bool begun() const;
    std::unique_ptr<Kept> keep() const;

    DrillForm& form_;
    std::unique_ptr<Kept> kept_;
    bool keptByThisStart_ = false;
    UndoOffer* offer_ = nullptr;
};

} // namespace sansu
