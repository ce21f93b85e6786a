// The intro, splash and loading screens, and the common loading before them.
#include "app/app.h"
#include "screens/screens.h"
#include "text/text.h"
#include "ui/ui.h"

Image logo_image;

void loadmaingraphics() {
    cursor_image = LoadImage("data\\UI\\cursor.png");
    SetImageHandle(cursor_image, 0, 0);
    logo_image = LoadAnimImage("data\\loadscreen/logo.png", 630, 220, 0, 40);
    loadtextimages();
    loadfonts();
    readlanguage();
    setlanguage(language);
}
