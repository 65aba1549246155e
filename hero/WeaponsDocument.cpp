/*
 * Turns the designers' JSON into values on ranged weapons. Load fetches the text and hands it to
 * Parse, which keeps only entries that Find can look up by shop id; Apply then copies one entry
 * onto a weapon. The readers share one rule: an absent key is no error, and a bad value is logged
 * while the old one stays.
 */
#include "hero/WeaponsDocument.h"

#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Resources.h"
#include "hero/IKSettings.h"
#include "hero/RangedWeapon.h"

namespace QRV {

namespace {

void Warn(const std::string& what) { engine::Debug::LogWarning("[hero] weapons: " + what); }

// Returns true for an absent key as well as for a good one; false means the value was present but
// malformed, and `out` is then untouched.
bool ReadTriple(const nlohmann::json& j, const char* key, engine::Vector3& out) {
    if (!j.contains(key)) return true;
    const nlohmann::json& v = j[key];
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
        Warn(std::string("'") + key + "' needs three numbers; kept");
        return false;
    }
    out = engine::Vector3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
    return true;
}

}  // namespace

bool WeaponsDocument::ReadIK(const nlohmann::json& j, IKSettings& out) {
    if (!j.is_object()) {
        Warn("'ikSettings' is not an object; kept");
        return false;
    }
    // Both triples go into a copy, so one bad triple leaves the whole setting as it was instead of
    // mixing a new position with an old rotation.
    IKSettings read = out;
    const bool ok = ReadTriple(j, "righHandPosition", read.righHandPosition) &&
                    ReadTriple(j, "rightHandRotation", read.rightHandRotation);
    if (ok) out = read;
    return ok;
}

bool WeaponsDocument::ReadCurve(const nlohmann::json& j, const char* key, engine::AnimationCurve& out) {
    if (!j.contains(key)) return true;
    const nlohmann::json& v = j[key];
    // Keys gather in a local list and reach `out` only once all have passed: [[0, 0], [0.1]] fails
    // on its second key and changes nothing. An empty list is accepted and gives a curve without
    // keys.
    std::vector<engine::Keyframe> keys;
    bool ok = v.is_array();
    if (ok)
        for (const auto& k : v) {
            if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number()) {
                ok = false;
                break;
            }
            keys.push_back({k[0].get<float>(), k[1].get<float>()});
        }
    if (!ok) {
        Warn(std::string("curve '") + key + "' needs [[time, value], ...]; kept");
        return false;
    }
    out = engine::AnimationCurve(std::move(keys));
    return true;
}

WeaponsDocument WeaponsDocument::Parse(std::string_view text, std::string_view source) {
    WeaponsDocument doc;
    // The last two arguments turn exceptions off, so bad text comes back as a discarded value, and
    // let the JSON contain comments.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false, true);
    // The order matters: the type is checked before the key is looked up, and the key before it is
    // read, since indexing a const object by an absent key is undefined in this library.
    if (j.is_discarded() || !j.is_object() || !j.contains("weapons") || !j["weapons"].is_array()) {
        engine::Debug::LogError("[hero] weapons document " + std::string(source) +
                                " does not parse or has no \"weapons\" list; weapons keep their defaults");
        return doc;
    }
    for (const auto& entry : j["weapons"]) {
        if (entry.is_object() && entry.contains("weaponIdShop") && entry["weaponIdShop"].is_string())
            doc.entries.push_back(entry);
        else
            Warn("an entry without a \"weaponIdShop\" string is skipped");
    }
    return doc;
}

WeaponsDocument WeaponsDocument::Load() {
    const auto text = engine::Resources::LoadText(kAsset);
    if (!text) {
        engine::Debug::LogError(std::string("[hero] weapons document '") + kAsset +
                                "' is missing; weapons keep their defaults");
        return {};
    }
    return Parse(*text, kAsset);
}

// The pointer leads into `entries`, so it lasts only while this document lives and that list is
// unchanged. With duplicate ids the first entry wins. The unchecked string read relies on Parse
// having dropped entries without a string id.
const nlohmann::json* WeaponsDocument::Find(const std::string& weaponIdShop) const {
    for (const auto& e : entries)
        if (e["weaponIdShop"].get<std::string>() == weaponIdShop) return &e;
    return nullptr;
}

void WeaponsDocument::Apply(const nlohmann::json& entry, RangedWeapon& w) {
    using engine::json::ReadField;
    ReadField(entry, "weaponIdShop", w.weaponIdShop);
    // Read as a plain number first, so that a value outside the enum, such as 2, is refused before
    // the cast.
    int type = static_cast<int>(w.weaponType);
    if (ReadField(entry, "weaponType", type)) {
        if (type == 0 || type == 1)
            w.weaponType = static_cast<WeaponType>(type);
        else
            Warn("'weaponType' " + std::to_string(type) + " is neither 0 nor 1; kept");
    }
    ReadField(entry, "weaponId", w.weaponId);
    ReadField(entry, "damage", w.damage);
    std::string icon;
    if (ReadField(entry, "icon", icon)) w.weaponImage.name = icon;
    ReadField(entry, "fireRate", w.fireRate);
    ReadField(entry, "magzineSize", w.magzineSize);
    ReadField(entry, "currentAmmo", w.currentAmmo);
    ReadField(entry, "totalAmmo", w.totalAmmo);
    ReadField(entry, "infinityAmmo", w.infinityAmmo);
    ReadField(entry, "spread", w.spread);
    ReadField(entry, "range", w.range);
    ReadField(entry, "numOfBulletsPerShot", w.numOfBulletsPerShot);
    ReadField(entry, "raycastShoot", w.raycastShoot);
    ReadField(entry, "bullet_Id", w.bullet_Id);
    ReadField(entry, "bulletSpeed", w.bulletSpeed);
    ReadField(entry, "isFireWeapon", w.isFireWeapon);
    if (entry.contains("ikSettings")) ReadIK(entry["ikSettings"], w.ikSettings);
    ReadCurve(entry, "recoilY", w.recoilY);
    ReadCurve(entry, "recoilZ", w.recoilZ);
}

}  // namespace QRV
