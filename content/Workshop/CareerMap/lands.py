"""The six lands of the career map, south to north: their colours and what grows and stands in them."""

from dataclasses import dataclass

RED, BLUE, GOLD, VIOLET, PINK = "#F0372F", "#38B6FF", "#FFC51F", "#C45CFF", "#FF7A9C"
FESTIVE = (RED, BLUE, GOLD, VIOLET)


@dataclass(frozen=True)
class Prop:
    """A drawing of _props.svg. `radius` is the ground it needs and `height` how far it reaches up the map."""

    name: str
    radius: int
    height: int
    tints: tuple = (RED,)


@dataclass(frozen=True)
class Land:
    title: str
    ground: str
    patches: tuple  # lighter and darker stretches of ground
    verge: str
    kerb: str
    water: tuple  # shore, shallows, deep
    ponds: int
    landmarks: tuple
    groves: tuple  # grow in clumps
    strays: tuple  # stand alone
    litter: tuple  # lies flat on the ground
    afloat: tuple = ()
    grove_count: int = 60
    seaside: bool = False
    streets: bool = False


STAND = Prop("stand", 220, 250, (RED, BLUE))
BALLOON = Prop("balloon", 90, 510, (RED, VIOLET, BLUE))
LORRY = Prop("lorry", 200, 160, (RED, BLUE))
TRACKSIDE = (Prop("flag", 40, 160, FESTIVE), Prop("flag", 40, 160, FESTIVE), Prop("tyres", 70, 90, (RED, BLUE)))
SAILBOAT = Prop("sailboat", 100, 210, (RED, "#22356B"))
DUCK = Prop("duck", 50, 60)
PALM = Prop("palm", 70, 260, ("#2DBE5F", "#4FD06A"))
GREY_ROCK = Prop("rock", 65, 80, ("#9AA5C0",))
BUILDINGS = (
    Prop("tower", 100, 490, ("#5E7BE0", "#8A63D9", "#3FA0D6")),
    Prop("block", 100, 250, ("#E0688F", "#E89A54", "#45B8B0", "#7C8CE8")),
)
LAKE = ("#E9E2A8", "#6FD8FF", "#38B6FF")

LANDS = (
    Land(
        title="PICNIC PARK",
        ground="#74D152",
        patches=("#86DC5C", "#64C44B"),
        verge="#A5E874",
        kerb=RED,
        water=LAKE,
        ponds=9,
        landmarks=(
            Prop("bigWheel", 230, 520),
            Prop("bigTop", 180, 330, (RED, BLUE, VIOLET)),
            STAND,
            Prop("windmill", 170, 400),
            Prop("cottage", 150, 220, (RED, "#2C7BE0")),
            BALLOON,
            LORRY,
        ),
        groves=(
            Prop("tree", 62, 210, ("#23A04B", "#35B44F", "#1C9150")),
            Prop("tree", 62, 210, ("#23A04B", "#FF9DBE", "#4BC24A")),
            Prop("poplar", 45, 250, ("#1C9150", "#2BA84E")),
        ),
        strays=(Prop("bush", 55, 90, ("#35B44F", "#23A04B")),) * 2 + (Prop("sheep", 50, 70),),
        litter=(Prop("tuft", 25, 30, ("#4FB342",)),) * 2 + (Prop("flowers", 50, 30, ("#fff", "#FFC2D6", "#FFF3A6")),),
        afloat=(SAILBOAT, DUCK),
    ),
    Land(
        title="DUSTY DUNES",
        ground="#F7C96B",
        patches=("#FBD884", "#EFB757"),
        verge="#FFE5A6",
        kerb="#E2590B",
        water=("#8FD35C", "#6FE8E0", "#2CC4D6"),
        ponds=4,
        landmarks=(
            Prop("mesa", 230, 280, ("#D9683A",)),
            Prop("pyramid", 240, 300),
            Prop("adobe", 140, 240, (BLUE, "#2CC4B0")),
            Prop("mesa", 230, 280, ("#E07B3F",)),
            STAND,
            BALLOON,
        ),
        groves=(Prop("cactus", 75, 190, ("#3BA55A", "#2E9460")), PALM, Prop("rock", 65, 80, ("#D9834A", "#C96D3E"))),
        strays=(Prop("agave", 60, 95, ("#5DB873",)), Prop("rock", 65, 80, ("#D9834A",))),
        litter=(Prop("dune", 95, 40, ("#E3A544",)), Prop("tuft", 25, 30, ("#C9923B",))),
        grove_count=26,
    ),
    Land(
        title="FROSTY PEAKS",
        ground="#E4F1FF",
        patches=("#F7FBFF", "#D0E4FA"),
        verge="#fff",
        kerb="#2C7BE0",
        water=("#fff", "#BDEBFF", "#93D6FA"),
        ponds=7,
        landmarks=(
            Prop("mountain", 290, 420, ("#8EA6D6",)),
            Prop("lodge", 150, 250, ("#fff", RED)),
            Prop("mountain", 290, 420, ("#7F97CC",)),
            Prop("igloo", 125, 130),
            STAND,
        ),
        groves=(Prop("snowyPine", 62, 250, ("#1F8A70", "#2A9D84", "#1B7670")),),
        strays=(Prop("snowman", 55, 170, (RED, BLUE)), Prop("penguin", 35, 85), Prop("rock", 65, 80, ("#A9BCE0",))),
        litter=(Prop("dune", 95, 40, ("#BFD8F5",)),),
        afloat=(Prop("penguin", 35, 85),),
        grove_count=48,
    ),
    Land(
        title="CORAL COAST",
        ground="#FFE7A8",
        patches=("#FFF0C4", "#A9E070"),
        verge="#FFF6DA",
        kerb="#FF5C7A",
        water=("#EFCD85", "#6FE8E0", "#25B5E8"),
        ponds=0,
        landmarks=(Prop("lighthouse", 120, 430), Prop("hut", 80, 170, FESTIVE), Prop("hut", 80, 170, FESTIVE), BALLOON),
        groves=(PALM,),
        strays=(Prop("parasol", 95, 160, FESTIVE),) * 2 + (GREY_ROCK,),
        litter=(Prop("starfish", 30, 30, (PINK, "#FF8420")), Prop("dune", 95, 40, ("#F2D488",))),
        afloat=(SAILBOAT, SAILBOAT, Prop("whale", 160, 150)),
        seaside=True,
    ),
    Land(
        title="NEON CITY",
        ground="#3C4687",
        patches=("#444F96", "#353E7A"),
        verge="#7480C4",
        kerb=VIOLET,
        water=("#7480C4", "#3F8FE0", "#2C6FC8"),
        ponds=0,
        landmarks=(Prop("spire", 110, 590, (PINK, BLUE)), STAND, *BUILDINGS, *BUILDINGS),
        groves=BUILDINGS,
        strays=(Prop("lamp", 50, 170), Prop("car", 65, 70, FESTIVE), Prop("tree", 62, 210, ("#2A9D84",))),
        litter=(),
        grove_count=130,
        streets=True,
    ),
    Land(
        title="WILD WOODS",
        ground="#3FA356",
        patches=("#4FB25C", "#349350"),
        verge="#8CCB66",
        kerb="#FF8420",
        water=("#B9A66B", "#5CCFE0", "#2AA5D0"),
        ponds=6,
        landmarks=(
            Prop("lodge", 150, 250, (RED, "#22356B")),
            Prop("camp", 190, 140, ("#FF8420", BLUE)),
            STAND,
            BALLOON,
        ),
        groves=(
            Prop("pine", 58, 250, ("#146B48", "#1B7D4C", "#0F5E48")),
            Prop("pine", 58, 250, ("#146B48", "#1B7D4C")),
            Prop("tree", 62, 210, ("#F59A23", "#E8632B", "#F7C531")),
        ),
        strays=(Prop("toadstool", 45, 90, ("#C9773A", VIOLET)), Prop("log", 85, 50), GREY_ROCK),
        litter=(Prop("tuft", 25, 30, ("#2A8046",)), Prop("flowers", 50, 30, ("#C9B8FF",))),
        afloat=(DUCK,),
        grove_count=110,
    ),
)
