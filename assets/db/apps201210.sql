-- The app catalogue shipped with the app, copied into the data folder at the first start.
-- appType2 and displayIndex2 are integers, so category filters and list order compare numbers.
pragma user_version = 1;

create table setting_info (
    lang text primary key,
    lastUpdate text
);

create table apps_info (
    appID text,
    appName text,
    appPrice text,
    appLogo text,
    appDarkLogo text,
    appInfo text,
    appUrl text,
    appVersion text,
    appKey text,
    appType text,
    appLanguage text,
    appServerLogoUrl text,
    appServerDarkLogoUrl text,
    appSize text,
    appShortName text,
    displayIndex text,
    appType2 integer,
    displayIndex2 integer
);
create index apps_info_language on apps_info (appLanguage, appType2, displayIndex2);
create index apps_info_id on apps_info (appID);

-- 2012-10-01 00:00:00 UTC

insert into setting_info values ('zh-Hans', '1349049600');
insert into setting_info values ('zh-Hant', '1349049600');
insert into setting_info values ('en', '1349049600');
insert into setting_info values ('ja', '1349049600');

-- zh-Hans
insert into apps_info values ('101', '反义词', 'Free', 'logo_opposites.png', 'logo_opposites_dark.png', 'Opposites for Little Ones: a short description.', 'market://details?id=com.vantel.lorimat', '1.0', 'com.vantel.lorimat', '2', 'zh-Hans', '/img/zh-Hans/logo_opposites.png', '/img/zh-Hans/logo_opposites_dark.png', '12 MB', '反义词', '1', 2, 1);
insert into apps_info values ('102', '字母', 'Free', 'logo_abc.png', 'logo_abc_dark.png', 'ABC Letters: a short description.', 'market://details?id=com.vantel.abc', '1.0', 'com.vantel.abc', '2', 'zh-Hans', '/img/zh-Hans/logo_abc.png', '/img/zh-Hans/logo_abc_dark.png', '12 MB', '字母', '2', 2, 2);
insert into apps_info values ('103', '形状', 'Free', 'logo_shapes.png', 'logo_shapes_dark.png', 'Shapes and Colours: a short description.', 'market://details?id=com.vantel.shapes', '1.0', 'com.vantel.shapes', '2', 'zh-Hans', '/img/zh-Hans/logo_shapes.png', '/img/zh-Hans/logo_shapes_dark.png', '12 MB', '形状', '10', 2, 10);
insert into apps_info values ('104', '拼图', 'Free', 'logo_puzzle.png', 'logo_puzzle_dark.png', 'Animal Puzzle: a short description.', 'market://details?id=com.vantel.puzzle', '1.0', 'com.vantel.puzzle', '3', 'zh-Hans', '/img/zh-Hans/logo_puzzle.png', '/img/zh-Hans/logo_puzzle_dark.png', '12 MB', '拼图', '2', 3, 2);
insert into apps_info values ('105', '农场', 'Free', 'logo_farm.png', 'logo_farm_dark.png', 'Tom''s Farm: a short description.', 'market://details?id=com.vantel.farm', '1.0', 'com.vantel.farm', '3', 'zh-Hans', '/img/zh-Hans/logo_farm.png', '/img/zh-Hans/logo_farm_dark.png', '12 MB', '农场', '10', 3, 10);
insert into apps_info values ('106', '儿歌', 'Free', 'logo_songs.png', 'logo_songs_dark.png', 'Nursery Songs: a short description.', 'market://details?id=com.vantel.songs', '1.0', 'com.vantel.songs', '4', 'zh-Hans', '/img/zh-Hans/logo_songs.png', '/img/zh-Hans/logo_songs_dark.png', '12 MB', '儿歌', '1', 4, 1);
insert into apps_info values ('107', '小鼓手', 'Free', 'logo_drums.png', 'logo_drums_dark.png', 'Little Drummer: a short description.', 'market://details?id=com.vantel.drums', '1.0', 'com.vantel.drums', '4', 'zh-Hans', '/img/zh-Hans/logo_drums.png', '/img/zh-Hans/logo_drums_dark.png', '12 MB', '小鼓手', '12', 4, 12);
insert into apps_info values ('108', '太空百科', 'Free', 'logo_space.png', 'logo_space_dark.png', 'Space Encyclopaedia: a short description.', 'market://details?id=com.vantel.space', '1.0', 'com.vantel.space', '7', 'zh-Hans', '/img/zh-Hans/logo_space.png', '/img/zh-Hans/logo_space_dark.png', '12 MB', '太空百科', '3', 7, 3);
insert into apps_info values ('109', '恐龙世界', 'Free', 'logo_dinos.png', 'logo_dinos_dark.png', 'Dinosaur World: a short description.', 'market://details?id=com.vantel.dinos', '1.0', 'com.vantel.dinos', '7', 'zh-Hans', '/img/zh-Hans/logo_dinos.png', '/img/zh-Hans/logo_dinos_dark.png', '12 MB', '恐龙世界', '10', 7, 10);
insert into apps_info values ('110', '海洋', 'Free', 'logo_ocean.png', 'logo_ocean_dark.png', 'Ocean Life: a short description.', 'market://details?id=com.vantel.ocean', '1.0', 'com.vantel.ocean', '7', 'zh-Hans', '/img/zh-Hans/logo_ocean.png', '/img/zh-Hans/logo_ocean_dark.png', '12 MB', '海洋', '2', 7, 2);
insert into apps_info values ('111', '迷宫', '0.99', 'logo_maze.png', 'logo_maze_dark.png', 'Maze Runner: a short description.', 'market://details?id=com.vantel.maze', '1.0', 'com.vantel.maze', '8', 'zh-Hans', '/img/zh-Hans/logo_maze.png', '/img/zh-Hans/logo_maze_dark.png', '12 MB', '迷宫', '1', 8, 1);
insert into apps_info values ('112', '数独', '0.99', 'logo_sudoku.png', 'logo_sudoku_dark.png', 'Picture Sudoku: a short description.', 'market://details?id=com.vantel.sudoku', '1.0', 'com.vantel.sudoku', '8', 'zh-Hans', '/img/zh-Hans/logo_sudoku.png', '/img/zh-Hans/logo_sudoku_dark.png', '12 MB', '数独', '20', 8, 20);
insert into apps_info values ('113', '画画', '0.99', 'logo_paint.png', 'logo_paint_dark.png', 'Paint Box: a short description.', 'market://details?id=com.vantel.paint', '1.0', 'com.vantel.paint', '9', 'zh-Hans', '/img/zh-Hans/logo_paint.png', '/img/zh-Hans/logo_paint_dark.png', '12 MB', '画画', '5', 9, 5);
insert into apps_info values ('114', '彩泥', '0.99', 'logo_clay.png', 'logo_clay_dark.png', 'Clay "Studio": a short description.', 'market://details?id=com.vantel.clay', '1.0', 'com.vantel.clay', '9', 'zh-Hans', '/img/zh-Hans/logo_clay.png', '/img/zh-Hans/logo_clay_dark.png', '12 MB', '彩泥', '11', 9, 11);

-- zh-Hant
insert into apps_info values ('201', '反义词', 'Free', 'logo_opposites.png', 'logo_opposites_dark.png', 'Opposites for Little Ones: a short description.', 'market://details?id=com.vantel.lorimat', '1.0', 'com.vantel.lorimat', '2', 'zh-Hant', '/img/zh-Hant/logo_opposites.png', '/img/zh-Hant/logo_opposites_dark.png', '12 MB', '反义词', '1', 2, 1);
insert into apps_info values ('202', '字母', 'Free', 'logo_abc.png', 'logo_abc_dark.png', 'ABC Letters: a short description.', 'market://details?id=com.vantel.abc', '1.0', 'com.vantel.abc', '2', 'zh-Hant', '/img/zh-Hant/logo_abc.png', '/img/zh-Hant/logo_abc_dark.png', '12 MB', '字母', '2', 2, 2);
insert into apps_info values ('203', '形状', 'Free', 'logo_shapes.png', 'logo_shapes_dark.png', 'Shapes and Colours: a short description.', 'market://details?id=com.vantel.shapes', '1.0', 'com.vantel.shapes', '2', 'zh-Hant', '/img/zh-Hant/logo_shapes.png', '/img/zh-Hant/logo_shapes_dark.png', '12 MB', '形状', '10', 2, 10);
insert into apps_info values ('204', '拼图', 'Free', 'logo_puzzle.png', 'logo_puzzle_dark.png', 'Animal Puzzle: a short description.', 'market://details?id=com.vantel.puzzle', '1.0', 'com.vantel.puzzle', '3', 'zh-Hant', '/img/zh-Hant/logo_puzzle.png', '/img/zh-Hant/logo_puzzle_dark.png', '12 MB', '拼图', '2', 3, 2);
insert into apps_info values ('205', '农场', 'Free', 'logo_farm.png', 'logo_farm_dark.png', 'Tom''s Farm: a short description.', 'market://details?id=com.vantel.farm', '1.0', 'com.vantel.farm', '3', 'zh-Hant', '/img/zh-Hant/logo_farm.png', '/img/zh-Hant/logo_farm_dark.png', '12 MB', '农场', '10', 3, 10);
insert into apps_info values ('206', '儿歌', 'Free', 'logo_songs.png', 'logo_songs_dark.png', 'Nursery Songs: a short description.', 'market://details?id=com.vantel.songs', '1.0', 'com.vantel.songs', '4', 'zh-Hant', '/img/zh-Hant/logo_songs.png', '/img/zh-Hant/logo_songs_dark.png', '12 MB', '儿歌', '1', 4, 1);
insert into apps_info values ('207', '小鼓手', 'Free', 'logo_drums.png', 'logo_drums_dark.png', 'Little Drummer: a short description.', 'market://details?id=com.vantel.drums', '1.0', 'com.vantel.drums', '4', 'zh-Hant', '/img/zh-Hant/logo_drums.png', '/img/zh-Hant/logo_drums_dark.png', '12 MB', '小鼓手', '12', 4, 12);
insert into apps_info values ('208', '太空百科', 'Free', 'logo_space.png', 'logo_space_dark.png', 'Space Encyclopaedia: a short description.', 'market://details?id=com.vantel.space', '1.0', 'com.vantel.space', '7', 'zh-Hant', '/img/zh-Hant/logo_space.png', '/img/zh-Hant/logo_space_dark.png', '12 MB', '太空百科', '3', 7, 3);
insert into apps_info values ('209', '恐龙世界', 'Free', 'logo_dinos.png', 'logo_dinos_dark.png', 'Dinosaur World: a short description.', 'market://details?id=com.vantel.dinos', '1.0', 'com.vantel.dinos', '7', 'zh-Hant', '/img/zh-Hant/logo_dinos.png', '/img/zh-Hant/logo_dinos_dark.png', '12 MB', '恐龙世界', '10', 7, 10);
insert into apps_info values ('210', '海洋', 'Free', 'logo_ocean.png', 'logo_ocean_dark.png', 'Ocean Life: a short description.', 'market://details?id=com.vantel.ocean', '1.0', 'com.vantel.ocean', '7', 'zh-Hant', '/img/zh-Hant/logo_ocean.png', '/img/zh-Hant/logo_ocean_dark.png', '12 MB', '海洋', '2', 7, 2);
insert into apps_info values ('211', '迷宫', '0.99', 'logo_maze.png', 'logo_maze_dark.png', 'Maze Runner: a short description.', 'market://details?id=com.vantel.maze', '1.0', 'com.vantel.maze', '8', 'zh-Hant', '/img/zh-Hant/logo_maze.png', '/img/zh-Hant/logo_maze_dark.png', '12 MB', '迷宫', '1', 8, 1);
insert into apps_info values ('212', '数独', '0.99', 'logo_sudoku.png', 'logo_sudoku_dark.png', 'Picture Sudoku: a short description.', 'market://details?id=com.vantel.sudoku', '1.0', 'com.vantel.sudoku', '8', 'zh-Hant', '/img/zh-Hant/logo_sudoku.png', '/img/zh-Hant/logo_sudoku_dark.png', '12 MB', '数独', '20', 8, 20);
insert into apps_info values ('213', '画画', '0.99', 'logo_paint.png', 'logo_paint_dark.png', 'Paint Box: a short description.', 'market://details?id=com.vantel.paint', '1.0', 'com.vantel.paint', '9', 'zh-Hant', '/img/zh-Hant/logo_paint.png', '/img/zh-Hant/logo_paint_dark.png', '12 MB', '画画', '5', 9, 5);
insert into apps_info values ('214', '彩泥', '0.99', 'logo_clay.png', 'logo_clay_dark.png', 'Clay "Studio": a short description.', 'market://details?id=com.vantel.clay', '1.0', 'com.vantel.clay', '9', 'zh-Hant', '/img/zh-Hant/logo_clay.png', '/img/zh-Hant/logo_clay_dark.png', '12 MB', '彩泥', '11', 9, 11);

-- en
insert into apps_info values ('301', 'Opposites for Little Ones', 'Free', 'logo_opposites.png', 'logo_opposites_dark.png', 'Opposites for Little Ones: a short description.', 'market://details?id=com.vantel.lorimat', '1.0', 'com.vantel.lorimat', '2', 'en', '/img/en/logo_opposites.png', '/img/en/logo_opposites_dark.png', '12 MB', 'Opposites', '1', 2, 1);
insert into apps_info values ('302', 'ABC Letters', 'Free', 'logo_abc.png', 'logo_abc_dark.png', 'ABC Letters: a short description.', 'market://details?id=com.vantel.abc', '1.0', 'com.vantel.abc', '2', 'en', '/img/en/logo_abc.png', '/img/en/logo_abc_dark.png', '12 MB', 'ABC', '2', 2, 2);
insert into apps_info values ('303', 'Shapes and Colours', 'Free', 'logo_shapes.png', 'logo_shapes_dark.png', 'Shapes and Colours: a short description.', 'market://details?id=com.vantel.shapes', '1.0', 'com.vantel.shapes', '2', 'en', '/img/en/logo_shapes.png', '/img/en/logo_shapes_dark.png', '12 MB', 'Shapes', '10', 2, 10);
insert into apps_info values ('304', 'Animal Puzzle', 'Free', 'logo_puzzle.png', 'logo_puzzle_dark.png', 'Animal Puzzle: a short description.', 'market://details?id=com.vantel.puzzle', '1.0', 'com.vantel.puzzle', '3', 'en', '/img/en/logo_puzzle.png', '/img/en/logo_puzzle_dark.png', '12 MB', 'Puzzle', '2', 3, 2);
insert into apps_info values ('305', 'Tom''s Farm', 'Free', 'logo_farm.png', 'logo_farm_dark.png', 'Tom''s Farm: a short description.', 'market://details?id=com.vantel.farm', '1.0', 'com.vantel.farm', '3', 'en', '/img/en/logo_farm.png', '/img/en/logo_farm_dark.png', '12 MB', 'Farm', '10', 3, 10);
insert into apps_info values ('306', 'Nursery Songs', 'Free', 'logo_songs.png', 'logo_songs_dark.png', 'Nursery Songs: a short description.', 'market://details?id=com.vantel.songs', '1.0', 'com.vantel.songs', '4', 'en', '/img/en/logo_songs.png', '/img/en/logo_songs_dark.png', '12 MB', 'Songs', '1', 4, 1);
insert into apps_info values ('307', 'Little Drummer', 'Free', 'logo_drums.png', 'logo_drums_dark.png', 'Little Drummer: a short description.', 'market://details?id=com.vantel.drums', '1.0', 'com.vantel.drums', '4', 'en', '/img/en/logo_drums.png', '/img/en/logo_drums_dark.png', '12 MB', 'Drums', '12', 4, 12);
insert into apps_info values ('308', 'Space Encyclopaedia', 'Free', 'logo_space.png', 'logo_space_dark.png', 'Space Encyclopaedia: a short description.', 'market://details?id=com.vantel.space', '1.0', 'com.vantel.space', '7', 'en', '/img/en/logo_space.png', '/img/en/logo_space_dark.png', '12 MB', 'Space', '3', 7, 3);
insert into apps_info values ('309', 'Dinosaur World', 'Free', 'logo_dinos.png', 'logo_dinos_dark.png', 'Dinosaur World: a short description.', 'market://details?id=com.vantel.dinos', '1.0', 'com.vantel.dinos', '7', 'en', '/img/en/logo_dinos.png', '/img/en/logo_dinos_dark.png', '12 MB', 'Dinos', '10', 7, 10);
insert into apps_info values ('310', 'Ocean Life', 'Free', 'logo_ocean.png', 'logo_ocean_dark.png', 'Ocean Life: a short description.', 'market://details?id=com.vantel.ocean', '1.0', 'com.vantel.ocean', '7', 'en', '/img/en/logo_ocean.png', '/img/en/logo_ocean_dark.png', '12 MB', 'Ocean', '2', 7, 2);
insert into apps_info values ('311', 'Maze Runner', '0.99', 'logo_maze.png', 'logo_maze_dark.png', 'Maze Runner: a short description.', 'market://details?id=com.vantel.maze', '1.0', 'com.vantel.maze', '8', 'en', '/img/en/logo_maze.png', '/img/en/logo_maze_dark.png', '12 MB', 'Maze', '1', 8, 1);
insert into apps_info values ('312', 'Picture Sudoku', '0.99', 'logo_sudoku.png', 'logo_sudoku_dark.png', 'Picture Sudoku: a short description.', 'market://details?id=com.vantel.sudoku', '1.0', 'com.vantel.sudoku', '8', 'en', '/img/en/logo_sudoku.png', '/img/en/logo_sudoku_dark.png', '12 MB', 'Sudoku', '20', 8, 20);
insert into apps_info values ('313', 'Paint Box', '0.99', 'logo_paint.png', 'logo_paint_dark.png', 'Paint Box: a short description.', 'market://details?id=com.vantel.paint', '1.0', 'com.vantel.paint', '9', 'en', '/img/en/logo_paint.png', '/img/en/logo_paint_dark.png', '12 MB', 'Paint', '5', 9, 5);
insert into apps_info values ('314', 'Clay "Studio"', '0.99', 'logo_clay.png', 'logo_clay_dark.png', 'Clay "Studio": a short description.', 'market://details?id=com.vantel.clay', '1.0', 'com.vantel.clay', '9', 'en', '/img/en/logo_clay.png', '/img/en/logo_clay_dark.png', '12 MB', 'Clay', '11', 9, 11);

-- ja
insert into apps_info values ('401', 'Opposites for Little Ones', 'Free', 'logo_opposites.png', 'logo_opposites_dark.png', 'Opposites for Little Ones: a short description.', 'market://details?id=com.vantel.lorimat', '1.0', 'com.vantel.lorimat', '2', 'ja', '/img/ja/logo_opposites.png', '/img/ja/logo_opposites_dark.png', '12 MB', 'Opposites', '1', 2, 1);
insert into apps_info values ('402', 'ABC Letters', 'Free', 'logo_abc.png', 'logo_abc_dark.png', 'ABC Letters: a short description.', 'market://details?id=com.vantel.abc', '1.0', 'com.vantel.abc', '2', 'ja', '/img/ja/logo_abc.png', '/img/ja/logo_abc_dark.png', '12 MB', 'ABC', '2', 2, 2);
insert into apps_info values ('403', 'Shapes and Colours', 'Free', 'logo_shapes.png', 'logo_shapes_dark.png', 'Shapes and Colours: a short description.', 'market://details?id=com.vantel.shapes', '1.0', 'com.vantel.shapes', '2', 'ja', '/img/ja/logo_shapes.png', '/img/ja/logo_shapes_dark.png', '12 MB', 'Shapes', '10', 2, 10);
insert into apps_info values ('404', 'Animal Puzzle', 'Free', 'logo_puzzle.png', 'logo_puzzle_dark.png', 'Animal Puzzle: a short description.', 'market://details?id=com.vantel.puzzle', '1.0', 'com.vantel.puzzle', '3', 'ja', '/img/ja/logo_puzzle.png', '/img/ja/logo_puzzle_dark.png', '12 MB', 'Puzzle', '2', 3, 2);
insert into apps_info values ('405', 'Tom''s Farm', 'Free', 'logo_farm.png', 'logo_farm_dark.png', 'Tom''s Farm: a short description.', 'market://details?id=com.vantel.farm', '1.0', 'com.vantel.farm', '3', 'ja', '/img/ja/logo_farm.png', '/img/ja/logo_farm_dark.png', '12 MB', 'Farm', '10', 3, 10);
insert into apps_info values ('406', 'Nursery Songs', 'Free', 'logo_songs.png', 'logo_songs_dark.png', 'Nursery Songs: a short description.', 'market://details?id=com.vantel.songs', '1.0', 'com.vantel.songs', '4', 'ja', '/img/ja/logo_songs.png', '/img/ja/logo_songs_dark.png', '12 MB', 'Songs', '1', 4, 1);
insert into apps_info values ('407', 'Little Drummer', 'Free', 'logo_drums.png', 'logo_drums_dark.png', 'Little Drummer: a short description.', 'market://details?id=com.vantel.drums', '1.0', 'com.vantel.drums', '4', 'ja', '/img/ja/logo_drums.png', '/img/ja/logo_drums_dark.png', '12 MB', 'Drums', '12', 4, 12);
insert into apps_info values ('408', 'Space Encyclopaedia', 'Free', 'logo_space.png', 'logo_space_dark.png', 'Space Encyclopaedia: a short description.', 'market://details?id=com.vantel.space', '1.0', 'com.vantel.space', '7', 'ja', '/img/ja/logo_space.png', '/img/ja/logo_space_dark.png', '12 MB', 'Space', '3', 7, 3);
insert into apps_info values ('409', 'Dinosaur World', 'Free', 'logo_dinos.png', 'logo_dinos_dark.png', 'Dinosaur World: a short description.', 'market://details?id=com.vantel.dinos', '1.0', 'com.vantel.dinos', '7', 'ja', '/img/ja/logo_dinos.png', '/img/ja/logo_dinos_dark.png', '12 MB', 'Dinos', '10', 7, 10);
insert into apps_info values ('410', 'Ocean Life', 'Free', 'logo_ocean.png', 'logo_ocean_dark.png', 'Ocean Life: a short description.', 'market://details?id=com.vantel.ocean', '1.0', 'com.vantel.ocean', '7', 'ja', '/img/ja/logo_ocean.png', '/img/ja/logo_ocean_dark.png', '12 MB', 'Ocean', '2', 7, 2);
insert into apps_info values ('411', 'Maze Runner', '0.99', 'logo_maze.png', 'logo_maze_dark.png', 'Maze Runner: a short description.', 'market://details?id=com.vantel.maze', '1.0', 'com.vantel.maze', '8', 'ja', '/img/ja/logo_maze.png', '/img/ja/logo_maze_dark.png', '12 MB', 'Maze', '1', 8, 1);
insert into apps_info values ('412', 'Picture Sudoku', '0.99', 'logo_sudoku.png', 'logo_sudoku_dark.png', 'Picture Sudoku: a short description.', 'market://details?id=com.vantel.sudoku', '1.0', 'com.vantel.sudoku', '8', 'ja', '/img/ja/logo_sudoku.png', '/img/ja/logo_sudoku_dark.png', '12 MB', 'Sudoku', '20', 8, 20);
insert into apps_info values ('413', 'Paint Box', '0.99', 'logo_paint.png', 'logo_paint_dark.png', 'Paint Box: a short description.', 'market://details?id=com.vantel.paint', '1.0', 'com.vantel.paint', '9', 'ja', '/img/ja/logo_paint.png', '/img/ja/logo_paint_dark.png', '12 MB', 'Paint', '5', 9, 5);
insert into apps_info values ('414', 'Clay "Studio"', '0.99', 'logo_clay.png', 'logo_clay_dark.png', 'Clay "Studio": a short description.', 'market://details?id=com.vantel.clay', '1.0', 'com.vantel.clay', '9', 'ja', '/img/ja/logo_clay.png', '/img/ja/logo_clay_dark.png', '12 MB', 'Clay', '11', 9, 11);
