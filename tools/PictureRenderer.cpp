/*
 * Sends a description to the scene code that draws it; the view is tested before the time, so a
 * plan picture is drawn the same whatever its time says.
 */
#include "PictureRenderer.h"

#include "../data/PictureValue.h"
#include "PlanScene.h"
#include "SideScene.h"

QImage PictureRenderer::render(const PictureDescription &description)
{
    if (description.view == PictureDescription::View::Plan)
        return PlanScene(description.plan).render();
    if (description.time == PictureDescription::Time::Night)
        return side_scene::night(description);
    return side_scene::day(description);
}

QByteArray PictureRenderer::renderBmp(const PictureDescription &description)
{
    return picture_value::encodeBmp(render(description));
}
