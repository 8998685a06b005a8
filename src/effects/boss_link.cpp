// The boss values the effect pool follows.
#include "effects/boss_link.h"

BossLinkRecord BossLink;
