-- Exam catalogue: the heading of the fixed exams, the ten fixed exams and the
-- random exam, each with the description shown beside the list.
-- The texts of list are compared exactly by the exam screen.
INSERT INTO mnkc (id, list, wy) VALUES (1, '一、固定考试',
'<h1>固定考试<small>模拟考试 1 — 模拟考试 10</small></h1>
<p class="lead">十套固定试卷，每套试卷的题目固定不变，适合按专题逐套练习、反复巩固。</p>
<table><caption>考试基本信息</caption>
<tr><th>考试时间</th><td>50 分钟，进入考场后开始计时，题目窗口下方显示剩余分钟</td></tr>
<tr><th>题型</th><td>全部为上机操作题，在模拟的软件窗口中完成</td></tr>
<tr><th>计分</th><td>每题 2.5 分，按 40 题计满分 100 分</td></tr>
<tr><th>组卷</th><td>每套试卷的题目固定，重复进入时题目相同</td></tr>
</table>
<h2>如何使用</h2>
<ul>
<li>在左侧列表中选择“模拟考试 1”至“模拟考试 10”中的一套，右侧会显示这套试卷的考查内容。</li>
<li>点击下方的<span class="menu">开始考试</span>进入模拟考场。</li>
<li>交卷后可以选择把做错的题目转入“手把手教学”进行错题练习。</li>
</ul>
<h2>答题与交卷</h2>
<ol class="steps">
<li>在“进入考场”界面填写座位号和 18 位身份证号，点击<span class="menu">登 录</span>。</li>
<li>试题传输完成后，第一题自动打开。阅读题目窗口中的要求，在模拟的软件窗口中完成操作。</li>
<li>用<span class="menu">上一题</span>、<span class="menu">下一题</span>或<span class="menu">选题</span>切换题目；没把握的题可点<span class="menu">标识本题</span>，做乱了可点<span class="menu">重做本题</span>。</li>
<li>全部完成后点击<span class="menu">结束考试</span>，按提示确认后交卷，系统立即评分。</li>
</ol>
<div class="warn"><p>交卷后不能再回到本场考试。考试时间用完时系统会提示“考试时间到,强制交卷!”并自动评分。</p></div>');
-- Rows 2 to 11, "模拟考试 1" to "模拟考试 10", are made with the fixed papers by
-- content/tools/mkbank from the task files.
INSERT INTO mnkc (id, list, wy) VALUES (12, '二、随机考试',
'<h1>随机考试<small>每次组卷都不一样</small></h1>
<p class="lead">系统从全部题库中按顺序分段随机抽题组成试卷，最多 40 题，覆盖各个章节，最接近正式考试的感觉。</p>
<table><caption>考试基本信息</caption>
<tr><th>考试时间</th><td>50 分钟，进入考场后开始计时，题目窗口下方显示剩余分钟</td></tr>
<tr><th>题型</th><td>全部为上机操作题，在模拟的软件窗口中完成</td></tr>
<tr><th>计分</th><td>每题 2.5 分，按 40 题计满分 100 分</td></tr>
<tr><th>组卷</th><td>随机抽题：每次进入都重新组卷，最多 40 题</td></tr>
</table>
<h2>适合什么时候做</h2>
<ul>
<li>十套固定试卷都能稳定在 80 分以上之后。</li>
<li>考前一周，每天做一套，保持手感。</li>
<li>想检验自己对全部章节的掌握情况时。</li>
</ul>
<div class="note"><p>随机考试没有固定答案顺序可以“背”，请把每一步操作真正理解。交卷后同样可以进行错题练习。</p></div>
<h2>答题与交卷</h2>
<ol class="steps">
<li>在“进入考场”界面填写座位号和 18 位身份证号，点击<span class="menu">登 录</span>。</li>
<li>试题传输完成后，第一题自动打开。阅读题目窗口中的要求，在模拟的软件窗口中完成操作。</li>
<li>用<span class="menu">上一题</span>、<span class="menu">下一题</span>或<span class="menu">选题</span>切换题目；没把握的题可点<span class="menu">标识本题</span>，做乱了可点<span class="menu">重做本题</span>。</li>
<li>全部完成后点击<span class="menu">结束考试</span>，按提示确认后交卷，系统立即评分。</li>
</ol>
<div class="warn"><p>交卷后不能再回到本场考试。考试时间用完时系统会提示“考试时间到,强制交卷!”并自动评分。</p></div>');
