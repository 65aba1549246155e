list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LayerMask.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Collider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrimitiveColliders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MeshCollider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Rigidbody.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WheelCollider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhysicsWorld.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhysicsContacts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Physics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhysicsDebugDraw.cpp
)
list(APPEND ENGINE_LINK_LIBS rooftop_bullet)
