#include "menus/pages/cenaAgradecimentos.h"

#include "core/VantorConstantes.h"
#include "menus/MenuScene.h"
#include "platform/engine/Host.h"

namespace vantor {

void cenaAgradecimentos::clicouVoltar() { MenuScene::goHome(); }
void cenaAgradecimentos::clicouFace() { Host::openLink(VantorConstantes::socialLink()); }
void cenaAgradecimentos::clicouBlog() { Host::openLink(VantorConstantes::all().siteBlog); }
void cenaAgradecimentos::clicouYouTube() { Host::openLink(VantorConstantes::videoLink()); }

} // namespace vantor
