/*
 * Adds the graphics component types to the registry it is given, four by type alone and the others
 * each under a tag written here.
 */
#include "engine/graphics/components.h"

#include "engine/graphics/animation/animator.h"
#include "engine/graphics/animation/skeleton_animation.h"
#include "engine/graphics/drawing/groups.h"
#include "engine/graphics/drawing/line_renderer.h"
#include "engine/graphics/drawing/sprite_renderer.h"
#include "engine/graphics/effects/particle_system.h"
#include "engine/graphics/effects/trail_renderer.h"
#include "engine/graphics/text/text.h"
#include "engine/graphics/view/camera.h"
#include "engine/graphics/view/canvas.h"
#include "engine/scene/component_types.h"

namespace ember {

void AddGraphicsComponents(ComponentTypes& types) {
    types.Add<Animator, CanvasGroup, Clipper, HeightSorter>();
    // The tag is separate from the class name, as with LineRenderer and "line". Renaming a class
    // therefore leaves its tag as it was, while editing the string changes what the type is
    // registered under.
    types.AddTag<Camera>("camera");
    types.AddTag<CameraView>("cameraView");
    types.AddTag<Canvas>("canvas");
    types.AddTag<LineRenderer>("line");
    types.AddTag<ParticleSystem>("particles");
    types.AddTag<SkeletonAnimation>("skeleton");
    types.AddTag<SpriteRenderer>("sprite");
    types.AddTag<Text>("text");
    types.AddTag<TrailRenderer>("trail");
}

}  // namespace ember
