# Writes assets/scenes/ItemKinds.json, every item kind on two towers with its name (run from the
# repository root: python3 tools/items/make_item_kinds_scene.py).
import json
kinds=[("saw","saw"),("bomb","bomb"),("aptechka","first-aid kit"),("magnet","magnet"),("helicopter","helicopter"),
       ("shell","hand shield"),("shell_fire","fire shield"),("ceiling","ceiling"),("bazooka","bazooka"),("jump","jump mark"),
       ("star","star")]
H=3.0
tower=[]; labels=[]
for i,(k,label) in enumerate(kinds):
    col=i//6; y=1.5+(i%6)*H; zc=2.6 if col==0 else -2.6
    item={"name":k,"extends":"templates/items/"+k,"scale":[1/0.9,1/H,1/0.9]}
    if k=="aptechka":
        item["behaviours"]=[{"type":"ClassAptechka","enabled":False}]
    tower.append({"name":"Pipe_"+k,"extends":"templates/pipes/concrete","position":[0,y,zc],"scale":[0.9,H,0.9],"children":[item]})
    labels.append({"name":"Label_"+k,"position":[-0.6,y+(0.9 if col==0 else -0.9),zc-0.9 if col==0 else zc+0.9],"rotation":[0,90,0],"behaviours":[{"type":"WorldText","text":label,"fontSize":0.36,"color":"#f0f4ff","pivot":[0,0.5] if col==0 else [1,0.5]}]})
scene={"comment":"Every item kind on a tower of concrete pipes, bottom to top, each named beside it, seen as the level scene sees a tower (looking along +x, the hero's side to the right): for judging how the items read by shape and motion. The first-aid kit's behaviour is switched off here, because a kit hides itself until a climb shows it; the saw runs and spins, the bomb's fuse sparks, the pick-ups float and turn.",
 "objects":[
  {"name":"Main Camera","position":[-21,9.1,0],"rotation":[0,90,0],"behaviours":[{"type":"Camera","fieldOfView":55,"nearClip":0.1,"farClip":150,"backgroundColor":"#16202e"},{"type":"ClassCamera"}]},
  {"name":"Sun","rotation":[35,60,0],"behaviours":[{"type":"Light","color":"#fff0dc","intensity":1.05}]},
  {"name":"Environment","behaviours":[{"type":"RenderSettings","ambientColor":"#4a5670","fog":True,"fogMode":0,"fogColor":"#16202e","fogStart":40,"fogEnd":120}]},
  {"name":"SoundManager","behaviours":[{"type":"ClassSoundManager"}]},
  {"name":"Tower","children":tower},{"name":"Labels","children":labels}]}
json.dump(scene,open('assets/scenes/ItemKinds.json','w'),indent=1,ensure_ascii=False); open('assets/scenes/ItemKinds.json','a').write('\n')
