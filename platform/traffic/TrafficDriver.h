#pragma once
// The traffic package's driving of a frozen traffic body: it moves the car's transform from lane waypoint to
// lane waypoint, slows to keep its distance to what drives ahead, stops for anything standing in front and
// yields at a waypoint another car is crossing. A car the player takes disables it (the car's list of
// components to switch off while driven) and so leaves the traffic.
// Choices: the look-ahead is a horizontal ray at bumper height that skips triggers and the car's own colliders,
// cast every `senseInterval`; the yield waits while another traffic car, nearer to the next waypoint and within
// `yieldRadius` of it, drives across our heading (a standing car, or one alongside or oncoming, holds nothing). While it drives, the car's body is kinematic (moved by its transform); the player's drive code
// frees it again.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "platform/traffic/TrafficLanes.h"

namespace traffic {

class TrafficDriver : public engine::MonoBehaviour {
public:
    static constexpr const char* kCarTag = "TrafficCar";

    float cruiseSpeed = 9.0f;
    float acceleration = 6.0f;
    float lookAhead = 14.0f;   // what stands closer than this slows the car
    float stopDistance = 5.0f;  // what stands closer than this stops it
    float yieldRadius = 4.0f;
    float rayHeight = 0.9f;
    float senseInterval = 0.1f;  // seconds between looks ahead
    std::shared_ptr<const TrafficLanes> lanes;
    int targetNode = -1;

    float speed = 0.0f;
    bool yielding = false;

    // Places the car on `node`, heading for one of its next waypoints.
    void PlaceOn(int node);
    void OnEnable() override;
    void FixedUpdate() override;

private:
    float ClearAhead() const;
    bool CrossingTaken(const engine::Vector3& at) const;
    float senseTimer_ = 0.0f;
    float clear_ = 0.0f;
};

}  // namespace traffic
