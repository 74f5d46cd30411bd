-- Exam guide: one topic a row; wy is the page shown in the template qm.html.
INSERT INTO kszn (id, list, wy) VALUES (1, '考试简介',
'<h1>考试简介<small>计算机应用能力考试 · Internet应用 模块</small></h1>
<p class="lead">“Internet应用”是计算机应用能力考试的一个模块，考查使用浏览器、搜索信息、收发电子邮件等日常上网技能。它面向需要在工作中使用计算机的人员，重在实际操作。</p>
<h2>考试的特点</h2>
<div class="cols">
<div class="card"><h4>全部上机操作</h4>在模拟的软件环境中完成题目要求的操作，系统自动判分。</div>
<div class="card"><h4>按模块报考</h4>每个模块单独考试、单独发证，可以根据需要选择。</div>
<div class="card"><h4>随考随评</h4>交卷后当场评分，成绩立即可见。</div>
</div>
<h2>考查的内容</h2>
<table>
<tr><th>知识块</th><th>主要内容</th></tr>
<tr><td>浏览器的使用</td><td>打开和浏览网页，窗口操作，全屏、文字大小、编码</td></tr>
<tr><td>浏览器的设置</td><td>主页、临时文件、历史记录、安全级别、隐私、自动完成等</td></tr>
<tr><td>收藏夹与历史记录</td><td>添加和整理收藏，导入导出，历史记录的查看和删除</td></tr>
<tr><td>信息的搜索与保存</td><td>搜索引擎的使用，保存网页、图片、文字，打印网页</td></tr>
<tr><td>电子邮件</td><td>账户设置，撰写、发送、接收、答复、转发，附件，通讯簿</td></tr>
<tr><td>其他网络应用</td><td>文件下载与 FTP，网络安全常识</td></tr>
</table>
<div class="note">本软件的“学习计划”按上面的知识块编排，“手把手教学”按章节提供练习题，“模拟考场”提供 10 套固定试卷和随机试卷。</div>');
INSERT INTO kszn (id, list, wy) VALUES (2, '考试形式与时间',
'<h1>考试形式与时间</h1>
<p class="lead">考试在计算机上进行，题目逐道出现，每道题都是一个需要动手完成的操作任务。</p>
<figure><svg viewBox="0 0 640 110" width="600" xmlns="http://www.w3.org/2000/svg" font-family="Noto Sans CJK SC" font-size="14">
<defs><marker id="k" viewBox="0 0 10 10" refX="9" refY="5" markerWidth="7" markerHeight="7" orient="auto"><path d="M0 0 L10 5 L0 10 z" fill="#1d4e89"/></marker></defs>
<g stroke="#1d4e89" stroke-width="1.5">
<rect x="10" y="30" width="100" height="48" rx="24" fill="#eef4fc"/><rect x="140" y="30" width="100" height="48" rx="24" fill="#eef4fc"/>
<rect x="270" y="30" width="100" height="48" rx="24" fill="#eef4fc"/><rect x="400" y="30" width="100" height="48" rx="24" fill="#eef4fc"/>
<rect x="530" y="30" width="100" height="48" rx="24" fill="#fff4e8" stroke="#e8893a"/></g>
<g fill="#1d4e89" text-anchor="middle" font-weight="bold"><text x="60" y="59">登录验证</text><text x="190" y="59">阅读须知</text><text x="320" y="59">逐题作答</text><text x="450" y="59">检查交卷</text><text x="580" y="59" fill="#b35f16">查看成绩</text></g>
<g stroke="#1d4e89" stroke-width="2" marker-end="url(#k)"><path d="M112 54 H136"/><path d="M242 54 H266"/><path d="M372 54 H396"/><path d="M502 54 H526"/></g>
<g fill="#56657a" text-anchor="middle" font-size="11"><text x="60" y="98">核对姓名、准考证号</text><text x="190" y="98">了解题量与时间</text><text x="320" y="98">可跳题、可标记</text><text x="450" y="98">确认后交卷</text><text x="580" y="98">当场显示</text></g>
</svg><figcaption>上机考试的基本流程</figcaption></figure>
<h2>基本信息</h2>
<table>
<tr><th style="width:30%">项目</th><th>说明</th></tr>
<tr><td>考试方式</td><td>上机操作，系统自动评分</td></tr>
<tr><td>考试时间</td><td><strong>50 分钟</strong>，屏幕上显示剩余时间，时间到自动交卷</td></tr>
<tr><td>题量</td><td>一般为 40 道操作题</td></tr>
<tr><td>题目形式</td><td>每道题给出一个任务，例如“将主页设置为……”，在模拟窗口中完成</td></tr>
<tr><td>作答顺序</td><td>可以按顺序做，也可以通过题号跳到任意一道题</td></tr>
</table>
<h2>时间怎么分配</h2>
<ol class="steps">
<li>开考后先花 1 分钟浏览题号面板，心里有数。</li>
<li>平均每题约 1 分钟，有把握的题快速完成。</li>
<li>一时想不出的题先“标记”再跳过，不要卡住。</li>
<li>留出最后 5～8 分钟回头处理标记过的题。</li>
</ol>
<div class="tip"><span class="box-title">练习建议</span>在“模拟考场”中按 50 分钟完整做几套试卷，适应考试节奏，考试时就不会慌。</div>');
INSERT INTO kszn (id, list, wy) VALUES (3, '评分标准',
'<h1>评分标准</h1>
<p class="lead">操作题由系统按“结果”评分：只看最后的状态是否符合题目要求，不看操作的过程和顺序。</p>
<h2>分值</h2>
<table>
<tr><th>项目</th><th>说明</th></tr>
<tr><td>每题分值</td><td>2.5 分，40 道题满分 100 分</td></tr>
<tr><td>合格线</td><td>一般为 60 分（以当地考试机构公布的标准为准）</td></tr>
<tr><td>部分完成</td><td>一道题只有全部要求都达到才得分，做对一半不得分</td></tr>
</table>
<h2>怎样判为“做对”</h2>
<ul>
<li>设置题：对话框中的设置已保存（单击了“确定”或“应用”）。</li>
<li>保存题：文件保存在指定位置，文件名和保存类型都正确。</li>
<li>邮件题：收件人、主题、正文、附件与要求一致，并已发送。</li>
</ul>
<div class="warn"><span class="box-title">常见失分原因</span>
<ul>
<li>输入内容有错别字、多了空格或用了全角字符；</li>
<li>改完设置直接关闭对话框，没有单击“确定”；</li>
<li>只完成了题目中的一部分要求；</li>
<li>做了题目没有要求的多余操作，改变了其他设置。</li>
</ul></div>
<div class="note">本软件“模拟考场”的评分方式与此一致：交卷后用不同颜色标出做对、做错和未做的题，并可以对错题进行专门练习。</div>');
INSERT INTO kszn (id, list, wy) VALUES (4, '考试环境',
'<h1>考试环境</h1>
<p class="lead">考试使用考点统一配置的计算机，考试软件模拟浏览器、邮件程序等窗口。提前熟悉环境，能减少考场上的紧张。</p>
<h2>考场的计算机</h2>
<table>
<tr><th>项目</th><th>说明</th></tr>
<tr><td>操作系统</td><td>考点统一安装，界面为简体中文</td></tr>
<tr><td>考试窗口</td><td>上方是题目要求，中间是模拟操作窗口，下方是题号和翻页按钮</td></tr>
<tr><td>输入法</td><td>提供常用的中文输入法，可在考试窗口中切换</td></tr>
<tr><td>网络</td><td>不连接外网，题目中的网站和邮箱都是模拟的</td></tr>
</table>
<h2>考试窗口上的按钮</h2>
<ul>
<li><strong>上一题 / 下一题：</strong>按顺序翻题。</li>
<li><strong>题号面板：</strong>单击题号直接跳到该题，已做过的题会变色。</li>
<li><strong>标识本题：</strong>给没把握的题做记号，方便回头查找。</li>
<li><strong>重做本题：</strong>把当前题恢复到初始状态重新做。</li>
<li><strong>交卷：</strong>结束考试并评分，交卷后不能再修改。</li>
</ul>
<div class="tip">本软件的“模拟考场”按同样的布局设计，多练几次就会熟悉每个按钮的位置。</div>');
INSERT INTO kszn (id, list, wy) VALUES (5, '答题注意事项',
'<h1>答题注意事项</h1>
<p class="lead">会做不等于得分。下面这些细节，每一条都可能决定一道题的得失。</p>
<ol class="steps">
<li><strong>先读题，再操作。</strong>把题目中的网址、文件名、保存位置、数字圈出来，确认后再动手。</li>
<li><strong>在指定的窗口中操作。</strong>题目在哪个模拟窗口中给出，就在哪个窗口中完成，不要另开其他程序。</li>
<li><strong>输入要准确。</strong>注意大小写、半角与全角；网址和邮件地址中的符号一律用英文半角。</li>
<li><strong>设置要保存。</strong>对话框中的修改，以单击“确定”或“应用”为准。</li>
<li><strong>不做多余的事。</strong>题目没有要求的设置不要去改。</li>
<li><strong>做错可以重做。</strong>发现操作乱了，单击“重做本题”恢复初始状态，再从头来。</li>
<li><strong>留意剩余时间。</strong>最后几分钟检查标记过的题，时间到系统会自动交卷。</li>
</ol>
<div class="key"><span class="box-title">一个好习惯</span>每做完一题，花两秒钟对照题目再看一遍：要求的每一项都做到了吗？</div>
<h2>考试当天</h2>
<ul>
<li>带好准考证和身份证件，提前 20 分钟到达考场；</li>
<li>入座后核对屏幕上的姓名和准考证号；</li>
<li>遇到计算机故障，举手示意监考老师，不要自行重启。</li>
</ul>');
INSERT INTO kszn (id, list, wy) VALUES (6, '常见问题',
'<h1>常见问题</h1>
<h3>问：题目要求的网址打不开怎么办？</h3>
<p>答：考试不连接外网，网页都是模拟的。只要在地址栏中准确输入题目给出的网址并按 <kbd>Enter</kbd>，就算完成了“打开”的操作；检查一下网址有没有输错。</p>
<h3>问：操作做乱了，还能恢复吗？</h3>
<p>答：可以。在模拟考场中单击“重做本题”，当前题目回到初始状态，之前的操作全部作废，再按要求重新操作即可。在手把手教学中，单击“自选题目”，在题号面板上再单击一次当前题号，这道题会重新打开。</p>
<h3>问：做完一题要不要单击“保存”？</h3>
<p>答：不需要专门保存答题结果，离开题目时系统会自动记录。但题目本身要求的“保存”（例如保存网页、保存附件）必须做。</p>
<h3>问：可以先做后面的题吗？</h3>
<p>答：可以。单击题号面板中的题号即可跳转，做完后再回到前面。</p>
<h3>问：时间到了还没交卷会怎样？</h3>
<p>答：系统自动交卷并评分，已经完成的题目照常计分。</p>
<h3>问：本软件中的“距考试还有 N 天”怎么设置？</h3>
<p>答：在“学习计划”中单击“设置考试时间”，在日历上选中考试日期后单击“确定”。软件记住这个日期，每次打开学习计划时按日历重新计算剩余天数：考试在明天显示 1 天，当天和考试之后显示 0 天。单击“取消”不会改变已设置的日期。</p>
<div class="note">更多问题请咨询报名的考点或当地考试机构。</div>');
INSERT INTO kszn (id, list, wy) VALUES (7, '使用本软件备考',
'<h1>使用本软件备考</h1>
<p class="lead">Orvanta 把学、练、考连成一条线。建议按下面的顺序使用各个功能。</p>
<table>
<tr><th style="width:22%">功能</th><th>怎样使用</th></tr>
<tr><td>学习计划</td><td>按章节阅读知识要点，学完一章单击“完成”打勾；设置考试日期，随时看到还剩几天。</td></tr>
<tr><td>网络课堂</td><td>图文讲解和视频课程，适合系统学习。</td></tr>
<tr><td>手把手教学</td><td>按章节做操作练习，每道题都在模拟窗口中真实操作，完成后自动记录。</td></tr>
<tr><td>模拟考场</td><td>10 套固定试卷和随机试卷，50 分钟计时，交卷即评分。</td></tr>
<tr><td>考试指南</td><td>就是你正在看的这些内容：考试形式、评分标准和注意事项。</td></tr>
</table>
<div class="tip"><span class="box-title">推荐路线</span>学习计划 → 手把手教学 → 模拟考场 → 错题练习 → 再次模拟考试。每轮都比上一轮更快、更准。</div>');
