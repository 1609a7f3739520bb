#include "template/template_entry.h"

#include "template/template_form.h"

namespace sansu {

// Everything the rest of the program would know of the drill: its model,
// its place on a menu page and its title there, the frame it fills in (in
// twips) and how its window is made. A real drill's entry is named
// k<Name>Drill and listed in drills/drill_list.h.
const DrillEntry kTemplateDrill{
    .model = kTemplateModel,
    .menu = Menu::Second,
    .slot = 99, // no button of a menu page opens it
    .title = u"たしざん",
    .frame =
        {
            .caption = u"Tolva  6年生  たしざん",
            // What a screen reader calls the window: the caption with its reading.
            .spokenCaption = u"Tolva  6年生《ねんせい》  たしざん",
            .width = 6600,
            .height = 6000,
            .scoreName = u"Label17",
            .start = {5400, 240, 975, 375},
            .grade = {5400, 720, 975, 375},
            .end = {5400, 1200, 975, 375},
            .print = {5400, 1680, 975, 375},
            .level = {5280, 3960, 1215, 1335},
            .label5 = {5400, 2760},
            .label4 = {5400, 3120},
            .score = {5400, 2160, 975, 495},
            .header = Header(600, 1800, 3360, 480, 615, 1695),
        },
    .make = MakeDrillForm<TemplateForm>,
};

} // namespace sansu
