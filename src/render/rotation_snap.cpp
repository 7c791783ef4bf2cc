#include "render/rotation_snap.h"

namespace grabwell {

bool ExchangesSides(int angle) { return (angle >= -100 && angle <= -80) || (angle >= 80 && angle <= 100); }

Size TurnAwareSize(int angle, Size source) {
    return ExchangesSides(angle) ? Size{source.height, source.width} : source;
}

int SnapRotation(int angle) {
    if (angle >= -180 && angle <= -170) return -180;
    if (ExchangesSides(angle)) return angle < 0 ? -90 : 90;
    if (angle >= 170 && angle <= 180) return 180;
    return angle;
}

}  // namespace grabwell
