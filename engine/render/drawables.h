#pragma once

// World drawables: components that give a scene object a look. Add one to an object and the
// renderer draws it through the world camera; nothing else is needed, and none of these needs a
// window, so the same objects run headless.
//
//   auto& wheel = object.AddComponent<Engine::GearWheel>();
//   wheel.m_Teeth = 12; wheel.m_OuterRadius = 0.5F; wheel.m_RootRadius = 0.42F;
//   wheel.m_Color = {0.95F, 0.35F, 0.27F, 1.0F};
//
// Every drawable (Engine::Drawable) has
//   m_Color          material colour, RGBA 0..1, straight alpha (alpha 0 draws nothing visible)
//   m_EmissionColor  RGB added on top after lighting and fog (highlights, glows); default black
//   m_SortingOrder   int; higher orders draw over lower ones
// and is drawn while its component is enabled and its object active in the hierarchy. Shapes are
// centred on the object's position, in the x-y plane, turned by its rotation about z and scaled by
// its world scale (x and y; a uniform scale keeps circles round). Sizes are world units.
//
// Draw order: ascending m_SortingOrder; within one order, the larger world z first, so a smaller z
// (nearer the camera, which looks along +z) draws on top: lift a dragged gear to a negative z. Ties
// keep a stable order.
//
// Shapes (one header each):
//   GearWheel   m_Teeth, m_OuterRadius (tips), m_RootRadius (body), m_HoleRadius (0: none),
//               m_ToothTipFraction
//   Disc        m_Radius
//   Ring        m_Radius (outer), m_Thickness, m_FillAmount (0..1, clockwise from the top)
//   RoundedRect m_Size, m_CornerRadius, m_OutlineWidth (0: filled)
//   Line        m_Points, m_Width, m_Loop, m_UseWorldSpace
//   Trail       m_Time, m_StartWidth, m_EndWidth, m_MinVertexDistance, m_Emitting, Clear()
//   WorldText   GetText/SetText, m_FontSize (line height), m_Alignment (Left, Center, Right), m_Bold
//
// Colour of a pixel: m_Color.rgb x (key light + ambient colour), then mixed towards the fog colour
// by distance when fog is on, then + m_EmissionColor; see RenderSettings.

#include "engine/render/disc.h"
#include "engine/render/drawable.h"
#include "engine/render/gear_wheel.h"
#include "engine/render/line.h"
#include "engine/render/ring.h"
#include "engine/render/rounded_rect.h"
#include "engine/render/trail.h"
#include "engine/render/world_text.h"
