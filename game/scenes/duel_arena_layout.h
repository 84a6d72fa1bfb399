#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/asset.h"
#include "engine/core/asset_reader.h"
#include "engine/core/record_fields.h"

namespace Zarvo::Game {

// The duel's arena as a designer lays it out (content/levels/duel): the camera, the two sides'
// closed tracks with their firing points, colours, tags and physics layers, the layer table that
// lets bullets hit only the other side's shapes, and the opponent ladder by asset name.
// Positions are in the arena's space, centred on the duel camera.
class DuelArenaLayout : public Engine::Asset {
 public:
  struct Side {
    std::string m_Name;  // the side's object
    glm::vec2 m_TrackCenter{0.0F};
    std::vector<glm::vec2> m_TrackPoints;  // a closed loop round the centre, in travel order
    glm::vec2 m_FirePoint{0.0F};           // from the centre; shapes fire at the nearest track point
    float m_ShootAngle = 0.0F;             // degrees about z of the firing direction's up axis
    glm::vec4 m_Color{1.0F};               // bullets, track and name plate
    std::string m_ShapeTag;
    std::string m_TargetTag;  // the tag of the shapes this side's bullets hit
    std::string m_ShapeLayer;
    std::string m_BulletLayer;
    glm::vec2 m_PlatePosition{0.0F};  // the name and total level
    float m_BaseSpeed = 1.0F;
    float m_ShootForce = 10.0F;
    ENGINE_FIELDS(m_Name, m_TrackCenter, m_TrackPoints, m_FirePoint, m_ShootAngle, m_Color, m_ShapeTag, m_TargetTag,
                  m_ShapeLayer, m_BulletLayer, m_PlatePosition, m_BaseSpeed, m_ShootForce)
  };
  // A layer and the layers it collides with; the table is made symmetric, and a listed layer
  // collides with nothing else.
  struct LayerRule {
    std::string m_Layer;
    std::vector<std::string> m_CollidesWith;
    ENGINE_FIELDS(m_Layer, m_CollidesWith)
  };
  struct Data {
    glm::vec2 m_CameraCenter{0.0F};
    float m_CameraSize = 9.5F;  // half the height shown
    std::string m_WallLayer = "DuelWall";
    float m_WallThickness = 1.0F;
    float m_ShapeRadius = 0.55F;
    float m_BulletRadius = 0.12F;
    float m_BulletLifeTime = 2.0F;
    Side m_You;
    Side m_AI;
    std::vector<LayerRule> m_Layers;
    std::vector<std::string> m_Opponents;  // DuelAIData assets of the same folder, in ladder order
    ENGINE_FIELDS(m_CameraCenter, m_CameraSize, m_WallLayer, m_WallThickness, m_ShapeRadius, m_BulletRadius,
                  m_BulletLifeTime, m_You, m_AI, m_Layers, m_Opponents)
  };

  Data m_Data;

  void Read(const Engine::Json& _json, Engine::AssetReader& _reader) override {
    m_Data.VisitFields([&](const char* _key, auto& _field) { _reader.Field(_json, _key, _field); });
  }
};

}  // namespace Zarvo::Game
