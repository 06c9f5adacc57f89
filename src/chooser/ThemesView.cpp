/*
 * Hands the chooser one Theme pointer per theme, so entries act on ThemeResource's own objects.
 */
#include "chooser/ThemesView.h"

#include "themes/ThemeResource.h"

std::optional<View::Data> ThemesView::GetData() {
    Data data;
    for (Theme& theme : ThemeResource::Instance().Themes()) {
        data.emplace_back(&theme);
    }
    return data;
}
