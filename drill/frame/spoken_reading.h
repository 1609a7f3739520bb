#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace sansu {

struct Problem;

// A text's reading in ruby marks (reading/ruby_text.h) as a screen reader
// is given it: kana and ASCII digits, every run of whitespace one blank.
QString Spoken(const QString& marked);

// Gives a control the reading of the text it shows, in ruby marks: a screen
// reader names it by the reading, and where ふりがな are shown they are
// drawn from the marks, as long as the marks' shown text is the control's.
void SetReading(QWidget* w, const QString& marked);
// The marks a control was given (empty when none).
QString ReadingMarks(const QWidget* w);

// A label that shows a word problem: its words and numbers as the window
// writes them, named by the problem's sentence (numbers read with their
// counters), with the marks of its words for ふりがな.
void ShowSentence(QLabel* label, const Problem& problem);

// A label whose text is a sentence a pupil reads carries ふりがな while they
// are shown (FitLabel::readAsSentence); a text given it later is fitted with
// them too.
void ReadAsSentence(QWidget* label);

} // namespace sansu
