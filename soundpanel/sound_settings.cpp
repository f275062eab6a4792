#include "soundpanel/sound_settings.h"

namespace qv {

const std::string* SoundDomain::fileOf(const std::string& name) const {
  if (library == nullptr || files == nullptr) return nullptr;
  auto it = library->sounds.find(name);
  return it == library->sounds.end() ? nullptr : &it->second;
}

Sound::Handle playEffect(Sound& sound, const SoundSettings& settings, const SoundDomain& domain,
                         const std::string& name) {
  if (!settings.effctsound || !sound.available()) return 0;
  const std::string* file = domain.fileOf(name);
  if (file == nullptr) return 0;
  return sound.play(*domain.files, *file, settings.volumse, false);
}

}  // namespace qv
