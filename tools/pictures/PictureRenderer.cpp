/*
 * Hands a plan description to PlanScene, and a side view to the night or the day painter according
 * to its time.
 */
#include "PictureRenderer.h"

#include "plan/PlanScene.h"
#include "side/SideScene.h"

QImage PictureRenderer::render(const PictureDescription &description)
{
    if (description.view == PictureDescription::View::Plan)
        return PlanScene(description.plan).render();
    if (description.time == PictureDescription::Time::Night)
        return side_scene::night(description);
    return side_scene::day(description);
}
