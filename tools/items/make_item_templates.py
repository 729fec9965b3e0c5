# Writes the item templates, their clips and the saw blade mesh under assets/ (run from the
# repository root: python3 tools/items/make_item_templates.py). The JSON it writes is the data
# the game reads; edit here and run again rather than editing the JSON by hand.
import json, math, os
A='assets/'
def mr(mesh, color, emission=None, blend=None, lit=None):
    m={"color":color}
    if emission: m["emission"]=emission
    if blend is not None: m["blend"]=blend
    if lit is not None: m["lit"]=lit
    return {"type":"MeshRenderer","mesh":mesh,"materials":[m]}
def obj(name, pos=None, scale=None, rot=None, beh=None, children=None, **kw):
    o={"name":name}
    if pos is not None: o["position"]=pos
    if rot is not None: o["rotation"]=rot
    if scale is not None: o["scale"]=scale
    o.update(kw)
    if beh: o["behaviours"]=beh
    if children: o["children"]=children
    return o
def trig(size, center=[0,0,0]):
    return {"type":"BoxCollider","size":size,"center":center,"trigger":True}
def save(path, o):
    with open(A+path+'.json','w') as f: json.dump(o,f,indent=1,ensure_ascii=False); f.write('\n')
def sparks(name, pos, color="#ffb040", rate=60, play=False, cone=35, speed=[1.5,3], life=[0.15,0.35], size=[0.05,0.1], rot=None):
    return obj(name,pos=pos,rot=rot,beh=[{"type":"ParticleSystem","playOnAwake":play,"looping":True,"duration":1,"rate":rate,
        "lifetime":life,"startSpeed":speed,"startSize":size,"startColor":color,"coneAngle":cone,"gravity":1.0,
        "sizeOverLife":[1,0.3],"colorOverLife":["#ffffff",color,"#ff401000"],"material":{"color":"#ffffff","blend":2,"lit":False}}])
def lightBoom(color="#ffffff"):
    return obj("LightBoom",beh=[{"type":"ParticleSystem","playOnAwake":True,"looping":False,"rate":0,"stopAction":2,"duration":0.4,
        "bursts":[{"time":0,"count":40}],"lifetime":[0.2,0.45],"startSpeed":[1.5,4],"startSize":[0.15,0.35],"startColor":color,
        "coneAngle":180,"sizeOverLife":[1,0.1],"colorOverLife":["#ffffff",color,"#00000000"],"material":{"color":"#ffffff","blend":2,"lit":False}}])
# Items sit on the pipe's axis; what shows sits on the side that faces the camera and the hero.
FRONT=[-0.5,0,0.5]
def item(name, tag, kind, comment, fields, children, hit=[1.4,1.0,1.4], extra_beh=None, scale=None, anim=None):
    beh=[]
    if anim: beh.append({"type":"Animator","defaultState":anim[0],"states":[{"name":anim[0],"clip":anim[1],"loop":True}]})
    beh += [trig(hit)] if hit else []
    if extra_beh: beh+=extra_beh
    b={"type":kind}; b.update(fields); beh.append(b)
    o={"comment":comment,"name":name,"tag":tag}
    if scale: o["scale"]=scale
    o["behaviours"]=beh; o["children"]=children
    return o

# ---- meshes ----
def saw_blade(teeth=14, r_in=0.40, r_out=0.5, th=0.04):
    pts=[]
    for i in range(teeth):
        a0=2*math.pi*i/teeth; a1=a0+2*math.pi/teeth*0.55; a2=a0+2*math.pi/teeth
        pts += [(r_in*math.cos(a0),r_in*math.sin(a0)),(r_out*math.cos(a1),r_out*math.sin(a1))]
    n=len(pts); v=[]; t=[]
    for z in (th,-th):
        v.append([0,0,z]); v += [[x,y,z] for x,y in pts]
    for i in range(n):
        a=1+i; b=1+(i+1)%n
        # Both faces of each cap, so the blade shows from either side.
        t += [0,a,b, 0,b,a]
        t += [n+1, n+2+(i+1)%n, n+2+i, n+1, n+2+i, n+2+(i+1)%n]
        fa,fb=a,b; ba,bb=n+2+i,n+2+(i+1)%n
        t += [fa,ba,bb, fa,bb,fb, fa,bb,ba, fa,fb,bb]
    return {"comment":"A saw blade: a flat disc of radius 0.5 in the XY plane with %d hooked teeth, 0.08 thick."%teeth,"vertices":v,"triangles":t}
json.dump(saw_blade(), open(A+'meshes/saw_blade.json','w')); open(A+'meshes/saw_blade.json','a').write('\n')

# ---- animations ----
def clip(name, comment, length, tracks, events=None):
    c={"comment":comment,"length":length,"tracks":tracks}
    if events: c["events"]=events
    save('anims/items/'+name, c)
clip('rotorSpinItem',"The helicopter item's rotor turns fast.",0.25,[{"path":"Model/Vint","property":"localRotation","keys":[[0,0,0,0],[0.125,0,180,0],[0.25,0,360,0]]}])
clip('rotorSpin',"The helicopter's rotor turns fast.",0.25,[{"path":"Vint","property":"localRotation","keys":[[0,0,0,0],[0.125,0,180,0],[0.25,0,360,0]]}])
clip('bombFuse',"The bomb's lit fuse trembles.",0.3,[{"path":"Body/Fuse","property":"localRotation","keys":[[0,0,0,8],[0.15,0,0,-8],[0.3,0,0,8]]}])
clip('itemBob',"A pick-up floats up and down a little and turns, to be seen.",2.0,[{"path":"Model","property":"localPosition","keys":[[0,-0.5,0,0.5],[1.0,-0.5,0.12,0.5],[2.0,-0.5,0,0.5]]},{"path":"Model","property":"localRotation","keys":[[0,0,0,0],[1.0,0,180,0],[2.0,0,360,0]]}])
clip('magnetFieldPulse',"The magnet field breathes.",0.8,[{"path":"Ball","property":"localScale","keys":[[0,2.6,2.6,2.6],[0.4,3.0,3.0,3.0],[0.8,2.6,2.6,2.6]]}])
clip('HandProtectorRed',"A red touch scorched the hand shield: it turns from cyan to a hot red and stays.",0.3,[{"path":"","property":"color","keys":[[0,0.3,0.9,1.0,0.8],[0.3,1.0,0.25,0.15,0.85]]}])
clip('HandProtectorNormal',"The hand shield's own cyan.",0.1,[{"path":"","property":"color","keys":[[0,0.3,0.9,1.0,0.8],[0.1,0.3,0.9,1.0,0.8]]}])
clip('fireShieldDamage',"The fire shield has taken flame: its bubble turns from gold to a dull, darker orange.",0.5,[{"path":"pic","property":"color","keys":[[0,1.0,0.8,0.3,0.35],[0.5,0.8,0.3,0.1,0.45]]}])

# ---- items ----
save('templates/items/saw', item("Pila","pila","ClassPila",
 "A saw: a toothed steel blade that spins in a slit along its pipe and runs up and down it. Closed hands inside its volume (1.4 x 1.0 x 1.4 round the pipe) are caught and cut; open hands fly through. The blade (radius 0.95, its teeth half a unit out of the pipe on either side) faces the camera across the pipe; realScale 1.8 is its length along the pipe. The groove 'polosa' is laid along the pipe at the start.",
 {"realScale":1.8,"speedRotate":9,"lezvie":"@Lezvie","iskryUp":"@Lezvie/IskryUp","iskryDown":"@Lezvie/IskryDown"},
 [obj("Lezvie",rot=[0,90,0],scale=[1.9,1.9,1.9],beh=[mr("meshes/saw_blade","#b4bcc8",emission="#1a1e26")],children=[
    obj("Hub",rot=[90,0,0],scale=[0.22,0.1,0.22],beh=[mr("meshes/cylinder","#c03020",emission="#300800")]),
    sparks("IskryUp",[0,0.5,0],rot=[0,0,0]), sparks("IskryDown",[0,-0.5,0],rot=[180,0,0])]),
  obj("polosa",scale=[1.02,1,0.08],beh=[mr("meshes/box","#141416")])], hit=[1.2,1.8,2.0]))
save('templates/items/bomb', item("Bomb","bomb","ClassBomb",
 "A bomb strapped to its pipe: a black ball with a red band and a short fuse whose tip sparks. Touching it lights it: 0.5 s later it blows up and the hero with it, unless the hand shield takes it. On a concrete pipe it leaves a scorch mark that fades.",
 {"realScale":0.9,"sled":"@Sled","pointForBoom":"@Body"},
 [obj("Body",pos=[-0.5,0,0.5],beh=[mr("meshes/sphere","#1b1c20",emission="#050505")],scale=[0.8,0.8,0.8],children=[
     obj("Band",scale=[1.04,0.18,1.04],beh=[mr("meshes/cylinder","#c0241c",emission="#300000")]),
     obj("Fuse",pos=[0,0.55,0],children=[obj("Cord",pos=[0,0.12,0],scale=[0.08,0.14,0.08],beh=[mr("meshes/cylinder","#8a7a5a")]),
        sparks("Spark",[0,0.3,0],color="#ffd060",rate=40,play=True,cone=60,speed=[0.6,1.5],life=[0.1,0.25],size=[0.04,0.09])])]),
  obj("Strap",scale=[1.12,0.12,1.12],beh=[mr("meshes/pipe","#2a2b2e")]),
  obj("Sled",pos=[0,0,0],scale=[1.08,0.7,1.08],beh=[mr("meshes/pipe","#101010",blend=1,lit=False),{"type":"ClassBombSled"}])],
 anim=("fuse","anims/items/bombFuse")))
save('templates/items/aptechka', item("Aptechka","aptechka","ClassAptechka",
 "A first-aid kit: a white box with a red cross on its faces, floating at the pipe. Taking it mends the hero's burns. Kits stay hidden until a climb marked for them shows them.",
 {"realScale":0.8,"prefLightBoom":"@LightBoom"},
 [obj("Model",pos=FRONT,scale=[1.5,1.5,1.5],children=[obj("Box",scale=[0.5,0.38,0.5],beh=[mr("meshes/box","#f4f4f2",emission="#202020")]),
     obj("CrossV1",pos=[0,0,0.26],scale=[0.09,0.28,0.02],beh=[mr("meshes/box","#e02020",emission="#400000")]),
     obj("CrossH1",pos=[0,0,0.26],scale=[0.28,0.09,0.02],beh=[mr("meshes/box","#e02020",emission="#400000")]),
     obj("CrossV2",pos=[0.26,0,0],scale=[0.02,0.28,0.09],beh=[mr("meshes/box","#e02020",emission="#400000")]),
     obj("CrossH2",pos=[0.26,0,0],scale=[0.02,0.09,0.28],beh=[mr("meshes/box","#e02020",emission="#400000")]),
     obj("CrossV3",pos=[-0.26,0,0],scale=[0.02,0.28,0.09],beh=[mr("meshes/box","#e02020",emission="#400000")]),
     obj("CrossH3",pos=[-0.26,0,0],scale=[0.02,0.09,0.28],beh=[mr("meshes/box","#e02020",emission="#400000")]),
     obj("Handle",pos=[0,0.24,0],scale=[0.22,0.06,0.06],beh=[mr("meshes/box","#9a9a9a")])]), lightBoom("#a0ffa0")],
 anim=("bob","anims/items/itemBob")))
# horseshoe from boxes on an arc plus two legs with silver tips
arc=[]
for i in range(7):
    a=math.pi*i/6; x=0.2*math.cos(a); y=0.2*math.sin(a)
    arc.append(obj("Arc%d"%i,pos=[x,y+0.05,0],rot=[0,0,math.degrees(a)],scale=[0.1,0.13,0.1],beh=[mr("meshes/box","#d42a24",emission="#300404")]))
legs=[obj("LegL",pos=[-0.2,-0.12,0],scale=[0.1,0.3,0.1],beh=[mr("meshes/box","#d42a24",emission="#300404")]),
      obj("LegR",pos=[0.2,-0.12,0],scale=[0.1,0.3,0.1],beh=[mr("meshes/box","#d42a24",emission="#300404")]),
      obj("TipL",pos=[-0.2,-0.32,0],scale=[0.105,0.1,0.105],beh=[mr("meshes/box","#e8e8ec",emission="#202024")]),
      obj("TipR",pos=[0.2,-0.32,0],scale=[0.105,0.1,0.105],beh=[mr("meshes/box","#e8e8ec",emission="#202024")])]
save('templates/items/magnet', item("Magnit","magnit","ClassMagnitFishka",
 "A magnet: a red horseshoe with silver poles floating at the pipe. Taking one puts a magnet field round the hero for 100 fixed steps and hides every magnet.",
 {"realScale":0.8,"prefLightBoom":"@LightBoom"},
 [obj("Model",pos=FRONT,scale=[1.5,1.5,1.5],children=arc+legs), lightBoom("#ff8080")], anim=("bob","anims/items/itemBob")))
blades=[obj("Blade%d"%i,rot=[0,90*i,0],pos=[0,0,0],children=[obj("B",pos=[0.42,0,0],scale=[0.8,0.025,0.08],beh=[mr("meshes/box","#2a2c30")])]) for i in range(2)]
def heli_model(vint_name="Vint"):
    return [obj("Cabin",scale=[0.42,0.34,0.6],beh=[mr("meshes/sphere","#f0c020",emission="#302000")]),
            obj("Glass",pos=[0,0.03,0.2],scale=[0.3,0.22,0.3],beh=[mr("meshes/sphere","#80d0ff",emission="#103040")]),
            obj("Tail",pos=[0,0.05,-0.45],scale=[0.08,0.08,0.5],beh=[mr("meshes/box","#f0c020")]),
            obj("Mast",pos=[0,0.22,0],scale=[0.05,0.12,0.05],beh=[mr("meshes/cylinder","#303030")]),
            obj(vint_name,pos=[0,0.3,0],children=blades)]
save('templates/items/helicopter', item("VertoletFishka","vertolet","ClassVertoletFishka",
 "A helicopter: a small yellow helicopter whose rotor spins, floating at the pipe. Taking it straps a helicopter to the hero that lifts him for a while.",
 {"realScale":0.9,"prefLightBoom":"@LightBoom"},
 [obj("Model",pos=FRONT,scale=[1.5,1.5,1.5],children=heli_model()), lightBoom("#ffe080")], anim=("spin","anims/items/rotorSpinItem")))
save('templates/items/shell', item("Shell","shell","ClassShell",
 "A shield item: two glowing cyan gauntlet shells floating at the pipe. Taking it puts the hand shield on the hero: the next hazard (saw, bomb, laser, a second red touch) is taken by the shield.",
 {"realScale":0.8,"prefLightBoom":"@LightBoom"},
 [obj("Model",pos=FRONT,scale=[1.5,1.5,1.5],children=[obj("ShellL",pos=[-0.13,0,0],scale=[0.2,0.34,0.24],beh=[mr("meshes/capsule","#4ce6ff",emission="#0a6070")]),
      obj("ShellR",pos=[0.13,0,0],scale=[0.2,0.34,0.24],beh=[mr("meshes/capsule","#4ce6ff",emission="#0a6070")]),
      obj("Ring",scale=[0.55,0.04,0.55],beh=[mr("meshes/pipe","#e8ffff",emission="#40a0b0")])]), lightBoom("#80f0ff")], anim=("bob","anims/items/itemBob")))
save('templates/items/shell_fire', item("ShellFire","shellFire","ClassShellFire",
 "A fire-shield item: a gold bubble with a flame inside, floating at the pipe. Taking it wraps the hero in the fire shield, which flames hit instead of him until it breaks.",
 {"realScale":0.8,"prefLightBoom":"@LightBoom"},
 [obj("Model",pos=FRONT,scale=[1.5,1.5,1.5],children=[obj("Bubble",scale=[0.5,0.5,0.5],beh=[mr("meshes/sphere","#ffd05090",emission="#403000",blend=1)]),
      obj("Flame",scale=[0.18,0.3,0.18],beh=[mr("meshes/cone","#ff6010",emission="#ff5000",lit=False)])]), lightBoom("#ffc060")], anim=("bob","anims/items/itemBob")))
save('templates/items/ceiling', item("Potolok","potolok","ClassPotolok",
 "A ceiling: a hatched steel plate across the climb, 3.2 wide. The hero bumps into it (a metal clang); a rocket from his bazooka breaks it. Solid, not a trigger.",
 {"realScale":0.4,"isNeedFindFreePos":True},
 [obj("Plate",scale=[3.2,0.35,3.2],tag="potolok",beh=[mr("meshes/box","#5b5f66"),{"type":"BoxCollider","size":[1,1,1]}]),
  obj("Stripe1",pos=[0,0.13,-0.8],scale=[3.0,0.02,0.22],beh=[mr("meshes/box","#f0c020",emission="#302000")]),
  obj("Stripe2",pos=[0,0.13,0.8],scale=[3.0,0.02,0.22],beh=[mr("meshes/box","#f0c020",emission="#302000")]),
  obj("Stripe3",pos=[0,-0.13,0],scale=[3.0,0.02,0.22],beh=[mr("meshes/box","#f0c020",emission="#302000")])], hit=None))
save('templates/items/bazooka', item("Basuka","basuka","ClassBasuka",
 "A bazooka left on a pipe: an olive tube with a red tip. Scenery of the rocket tracks.",
 {"realScale":0.9},
 [obj("Model",pos=FRONT,rot=[0,0,70],scale=[1.5,1.5,1.5],children=[obj("Tube",scale=[0.14,0.4,0.14],beh=[mr("meshes/cylinder","#55602c")]),
   obj("Tip",pos=[0,0.45,0],scale=[0.16,0.1,0.16],beh=[mr("meshes/cone","#c02a20")])])], hit=None))
save('templates/items/jump', item("JumpFishka","jump","ClassJumpFishka",
 "A jump mark: a white arrow ring on the pipe. Touching it does nothing.",{"realScale":0.5},
 [obj("Ring",scale=[1.1,0.06,1.1],beh=[mr("meshes/pipe","#e0e0e0",emission="#303030")])], hit=None))
# ---- props made by the hit actions ----
save('templates/items/magnet_field', {"comment":"The magnet field round the hero: a soft red glow that breathes, riding at his height for 100 fixed steps.","name":"MagnitSphere",
 "behaviours":[{"type":"Animator","defaultState":"pulse","states":[{"name":"pulse","clip":"anims/items/magnetFieldPulse","loop":True}]},{"type":"ClassMagnitSphere","timeLive":100}],
 "children":[obj("Ball",scale=[2.6,2.6,2.6],beh=[mr("meshes/sphere","#ff4040",emission="#400808",blend=2,lit=False)])]})
save('templates/items/helicopter_ride', {"comment":"The helicopter that carries the hero: a rotor on a mast above his head and a yellow holder on his back. It lives 150 fixed steps (3 s), then blinks for 90 and goes.","name":"Vertolet",
 "behaviours":[{"type":"Animator","defaultState":"spin","states":[{"name":"spin","clip":"anims/items/rotorSpin","loop":True}]},{"type":"ClassVertolet","timeLive":150,"derzhatel":"@Derzhatel","vint":"@Vint"}],
 "children":[obj("Derzhatel",pos=[0.25,0.55,0],children=[obj("Pack",scale=[0.3,0.35,0.3],beh=[mr("meshes/box","#f0c020",emission="#302000")]),
     obj("Mast",pos=[0,0.35,0],scale=[0.05,0.2,0.05],beh=[mr("meshes/cylinder","#303030")])]),
   obj("Vint",pos=[0.25,1.15,0],children=[obj("Blade%d"%i,rot=[0,90*i,0],children=[obj("B",scale=[1.6,0.03,0.12],beh=[mr("meshes/box","#2a2c30")])]) for i in range(2)])]})
print("ok")
